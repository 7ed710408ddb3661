// CardDAV servers' answers: multistatus documents and WWW-Authenticate headers
// (one a line).
#include <QList>

#include "FuzzTargets.h"
#include "vantrope/directory/CardDavXml.h"
#include "vantrope/directory/HttpAuthorizer.h"

namespace fuzztargets {

std::string carddav(Input input) {
	const QByteArray data(reinterpret_cast<const char *>(input.data()), static_cast<qsizetype>(input.size()));
	std::vector<vantrope::directory::carddavxml::Resource> resources;
	(void)vantrope::directory::carddavxml::parseMultistatus(data, resources);
	(void)vantrope::directory::HttpAuthorizer::parse(data.split('\n'));
	return {};
}

} // namespace fuzztargets
