/*
 * Makes the chat message types known to the QML engine, all under one module at version 1.0. It
 * has to run before QML that imports them is loaded, or their names do not resolve there.
 */
#include "core/chat/ChatMessageQmlTypes.h"

#include "core/chat/ChatMessageContentGui.h"
#include "core/chat/ChatMessageContentProxy.h"
#include "core/chat/ChatMessageFileProxy.h"
#include "core/chat/ChatMessageGui.h"
#include "core/chat/EmojiModel.h"
#include "core/chat/EmojiProxy.h"
#include "core/chat/EventLogGui.h"
#include "core/chat/EventLogList.h"
#include "core/chat/EventLogProxy.h"
#include "core/chat/ImdnStatusProxy.h"

#include <QQmlEngine>

void registerChatMessageQmlTypes() {
	qRegisterMetaType<ImdnStatus>();
	qRegisterMetaType<Reaction>();
	// QML builds a creatable type without arguments, so this one relies on the null default of its
	// constructor's core.
	qmlRegisterType<ChatMessageGui>("Vantrope", 1, 0, "ChatMessageGui");
	// Uncreatable types can be named and their properties read in QML, but QML cannot make one;
	// the handle's core property returns such an object.
	qmlRegisterUncreatableType<ChatMessageCore>("Vantrope", 1, 0, "ChatMessageCore", "Uncreatable");
	qmlRegisterType<EventLogGui>("Vantrope", 1, 0, "EventLogGui");
	qmlRegisterUncreatableType<EventLogCore>("Vantrope", 1, 0, "EventLogCore", "Uncreatable");
	qmlRegisterType<ChatMessageContentGui>("Vantrope", 1, 0, "ChatMessageContentGui");
	qmlRegisterUncreatableType<ChatMessageContentCore>("Vantrope", 1, 0, "ChatMessageContentCore", "Uncreatable");
	qmlRegisterType<ChatMessageContentProxy>("Vantrope", 1, 0, "ChatMessageContentProxy");
	qmlRegisterType<ChatMessageFileProxy>("Vantrope", 1, 0, "ChatMessageFileProxy");
	qmlRegisterType<EventLogList>("Vantrope", 1, 0, "EventLogList");
	qmlRegisterType<EventLogProxy>("Vantrope", 1, 0, "EventLogProxy");
	qmlRegisterType<ImdnStatusProxy>("Vantrope", 1, 0, "ImdnStatusProxy");
	qmlRegisterType<EmojiProxy>("Vantrope", 1, 0, "EmojiProxy");
	qmlRegisterType<EmojiModel>("Vantrope", 1, 0, "EmojiModel");
}
