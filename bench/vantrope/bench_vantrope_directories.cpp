// Two figures of the library's remote directories on the loopback interface:
//  - LDAP: from a search as typed to its contacts, against slapd holding 10 000
//    entries (substring filters, so the server reads every entry), limit 50;
//  - CardDAV: a first synchronisation of 1 000 vCards from radicale, discovery included.
//    The cards are written into radicale's storage behind its back, so its first
//    answer includes reading and indexing the files; the second client's first
//    synchronisation is the client's own cost.
// The core is iterated every millisecond here: the application's 20 ms tick adds up to 20 ms.
// Usage: bench_vantrope_directories [LDAP searches] [LDAP entries] [cards]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "Radicale.h"
#include "Slapd.h"
#include "vantrope/AuthInfo.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"
#include "vantrope/LdapParams.h"
#include "vantrope/LoggingService.h"
#include "vantrope/RemoteContactDirectory.h"
#include "vantrope/directory/CardDavClient.h"
#include "vantrope/directory/LdapClient.h"

using namespace vantrope;
using namespace vantrope::directory;

namespace {
// Iterates until `done` or 60 s; the milliseconds it took, -1 on time-out.
template <class Done> double runUntil(const std::shared_ptr<Core> &core, Done &&done) {
	QElapsedTimer timer;
	timer.start();
	while (!done()) {
		if (timer.elapsed() > 60000) return -1;
		QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
		core->iterate();
		QThread::usleep(200);
	}
	return timer.nsecsElapsed() / 1e6;
}

void printFigures(const char *what, std::vector<double> values) {
	std::sort(values.begin(), values.end());
	std::printf("%-44s median %8.1f ms   max %8.1f ms   (%zu runs)\n", what, values[values.size() / 2], values.back(),
	            values.size());
}

class SyncEnd : public CardDavClientListener {
public:
	bool ended = false;
	bool success = false;
	size_t added = 0;
	void onSyncStatusChanged(const std::shared_ptr<CardDavClient> &, FriendList::SyncStatus status,
	                         const std::string &) override {
		if (status == FriendList::SyncStatus::Started) return;
		ended = true;
		success = status == FriendList::SyncStatus::Successful;
	}
	void onCardsSynchronized(const std::shared_ptr<CardDavClient> &, const CardDavChanges &changes) override {
		added = changes.added.size();
	}
};
} // namespace

int main(int argc, char **argv) {
	QCoreApplication application(argc, argv);
	const int searches = argc > 1 ? std::max(1, atoi(argv[1])) : 30;
	const int entries = argc > 2 ? std::max(100, atoi(argv[2])) : 10000;
	const int cards = argc > 3 ? std::max(10, atoi(argv[3])) : 1000;
	LoggingService::get()->setLogLevel(LogLevel::Error);
	QTemporaryDir folder;
	auto core = Factory::get()->createCore(folder.filePath("bench.rc").toStdString(), "");

	testpeers::Slapd slapd;
	if (const QString error = slapd.start(folder.filePath("slapd"), entries); !error.isEmpty()) {
		std::fprintf(stderr, "%s\n", qPrintable(error));
		return 1;
	}
	auto params = core->createLdapParams();
	params->setServerUrl(slapd.url().toStdString());
	params->enableTls(false);
	params->setBaseObject(testpeers::Slapd::kBase);
	params->setSipAttribute("uid");
	params->setSipDomain("orvia.test");
	params->setDelay(0);
	auto directory = core->createLdapRemoteContactDirectory(params);
	directory->setLimit(50);
	std::vector<double> cold, warm;
	for (int run = 0; run < searches; ++run) {
		LdapClient client(core, directory);
		size_t found = 0;
		for (int round = 0; round < 2; ++round) {
			bool done = false;
			client.search("person " + std::to_string(run * 7 + round), [&](const LdapSearchOutcome &outcome) {
				done = true;
				found = outcome.contacts.size();
			});
			const double ms = runUntil(core, [&] { return done; });
			if (ms < 0 || found == 0) {
				std::fprintf(stderr, "an LDAP search gave nothing\n");
				return 1;
			}
			(round == 0 ? cold : warm).push_back(ms);
		}
	}
	std::printf("LDAP, %d entries, substring search, limit 50:\n", entries);
	printFigures("  new connection (connect, bind, search)", cold);
	printFigures("  kept connection (search)", warm);
	slapd.stop();

	testpeers::Radicale radicale;
	if (const QString error = radicale.start(folder.filePath("radicale")); !error.isEmpty()) {
		std::fprintf(stderr, "%s\n", qPrintable(error));
		return 1;
	}
	for (int i = 0; i < cards; ++i) {
		const QByteArray id = QByteArray::number(i);
		radicale.writeCard(id + ".vcf", "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:card-" + id + "\r\nFN:Contact " + id +
		                                    "\r\nN:" + id + ";Contact;;;\r\nTEL;TYPE=cell:+336" + id +
		                                    "\r\nIMPP:sip:contact" + id + "@orvia.test\r\nEMAIL:contact" + id +
		                                    "@orvia.test\r\nEND:VCARD\r\n");
	}
	core->setRootCa(radicale.caFile().toStdString());
	core->addAuthInfo(Factory::get()->createAuthInfo(testpeers::Radicale::kUser, "", testpeers::Radicale::kPassword, "",
	                                                 testpeers::Radicale::kRealm, ""));
	std::printf("CardDAV, %d vCards from radicale:\n", cards);
	for (const char *label : {"  first sync, radicale reading new files", "  first sync of a new client"}) {
		auto client = CardDavClient::create(core, radicale.url().toStdString());
		auto end = std::make_shared<SyncEnd>();
		client->addListener(end);
		client->synchronize({});
		const double ms = runUntil(core, [&] { return end->ended; });
		if (ms < 0 || !end->success || end->added != static_cast<size_t>(cards)) {
			std::fprintf(stderr, "the synchronisation failed\n");
			return 1;
		}
		printFigures(label, {ms});
	}
	return 0;
}
