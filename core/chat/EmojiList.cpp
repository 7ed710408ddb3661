/*
 * Holds the rows of a reactions list that must be built and destroyed in the main thread. The
 * script engine is told that C++ owns it, so the shared pointers from create() decide its
 * lifetime.
 */
#include "core/chat/EmojiList.h"

#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/GuiThread.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(EmojiList)

QSharedPointer<EmojiList> EmojiList::create() {
	QSharedPointer<EmojiList> list(new EmojiList(), &ThreadSanitizer::deleteLater);
	GuiThread::moveToGuiThread(list.get());
	return list;
}

EmojiList::EmojiList(QObject *parent) : AbstractListProxy<Reaction>(parent) {
	Thread::checkMainThread(getClassName());
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
}

EmojiList::~EmojiList() {
	Thread::checkMainThread("~" + getClassName());
	clearData();
}
