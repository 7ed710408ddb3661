#include "core/conference/ConferenceInfoList.h"

DEFINE_ABSTRACT_OBJECT(ConferenceInfoList)

QSharedPointer<ConferenceInfoList> ConferenceInfoList::create() {
	return QSharedPointer<ConferenceInfoList>(new ConferenceInfoList(), &QObject::deleteLater);
}

ConferenceInfoList::ConferenceInfoList(QObject *parent) : ListProxy(parent) {}
