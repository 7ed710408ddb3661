#include "core/chat/ImdnStatusList.h"

#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/GuiThread.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(ImdnStatusList)

QSharedPointer<ImdnStatusList> ImdnStatusList::create() {
	QSharedPointer<ImdnStatusList> list(new ImdnStatusList(), &ThreadSanitizer::deleteLater);
	GuiThread::moveToGuiThread(list.get());
	return list;
}

ImdnStatusList::ImdnStatusList(QObject *parent) : AbstractListProxy<ImdnStatus>(parent) {
	Thread::checkMainThread(getClassName());
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
}

ImdnStatusList::~ImdnStatusList() {
	Thread::checkMainThread("~" + getClassName());
	clearData();
}
