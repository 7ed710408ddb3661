#pragma once

// Stands in for a window of the views: records the popups shown on it and the conversations it
// is asked to open. A test that uses it lists this header among its sources (for moc).

#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"

#include <QList>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <QVariant>

class PopupWindow : public QQuickWindow {
	Q_OBJECT
public:
	struct Popup {
		QString title;
		QString description;
		bool success = false;
	};
	QList<Popup> popups;
	Q_INVOKABLE void showInformationPopup(const QVariant &title, const QVariant &description, const QVariant &success) {
		popups << Popup{title.toString(), description.toString(), success.toBool()};
	}
	// By identifier; the handle, made for the window, goes.
	QStringList opened;
	Q_INVOKABLE void openChat(const QVariant &chat) {
		auto *gui = chat.value<ChatGui *>();
		opened << (gui && gui->getCore() ? gui->getCore()->getIdentifier() : QString());
		if (gui) gui->deleteLater();
	}
};
