#include "core/conference/ConferenceInfoList.h"

#include "base/thread/ThreadSanitizer.h"

DEFINE_ABSTRACT_OBJECT(ConferenceInfoList)

QSharedPointer<ConferenceInfoList> ConferenceInfoList::create() {
	return QSharedPointer<ConferenceInfoList>(new ConferenceInfoList(), &ThreadSanitizer::deleteLater);
}

ConferenceInfoList::ConferenceInfoList(QObject *parent) : ListProxy(parent) {}
