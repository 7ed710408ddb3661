#pragma once

// The conversation view of the running program as the flows drive it: its parts, the conversation
// it shows, typing at the keyboard, the newest message of its timeline.

#include "ProgramFlow.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "core/chat/ChatMessageCore.h"
#include "core/chat/ChatMessageGui.h"

#include <tuple>

class ChatViewDriver {
public:
	explicit ChatViewDriver(const ProgramFlow &flow) : mFlow(flow) {}

	QQuickItem *view() const { return mFlow.find("selectedChatView"); }
	QQuickItem *part(const char *name) const { return view() ? visualtree::visualChild(view(), name) : nullptr; }
	static ChatGui *chatIn(const QVariant &value) { return qobject_cast<ChatGui *>(value.value<QObject *>()); }
	ChatGui *shown() const { return view() ? chatIn(view()->property("chat")) : nullptr; }

	// Key by key, to whatever has the keyboard.
	void keys(const QString &text) const {
		for (const QChar c : text)
			QTest::keyClick(mFlow.window(), c == ' ' ? char(Qt::Key_Space) : c.toLatin1());
	}
	// Typed into the composer.
	void type(const QString &text) const {
		QMetaObject::invokeMethod(part("messageSender"), "focusTextArea");
		keys(text);
	}
	// The timeline's message at `index`, 0 the newest; null while the view has no item there.
	ChatMessageGui *messageAt(int index) const {
		auto *item = ProgramFlow::itemAt(part("chatMessagesListView"), index);
		return item ? qobject_cast<ChatMessageGui *>(item->property("chatMessage").value<QObject *>()) : nullptr;
	}
	// The newest message once it reads `text`; null when it does not come.
	ChatMessageGui *newest(const QString &text) const {
		const auto reads = [&]() {
			auto *message = messageAt(0);
			return message && message->getCore()->getText() == text ? message : nullptr;
		};
		std::ignore = QTest::qWaitFor([&]() { return reads() != nullptr; }, 10000);
		return reads();
	}

private:
	const ProgramFlow &mFlow;
};
