#pragma once

// Stands in for a window of the views: records the popups shown on it.
// A test that uses it lists this header among its sources (for moc).

#include <QList>
#include <QQuickWindow>
#include <QString>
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
};
