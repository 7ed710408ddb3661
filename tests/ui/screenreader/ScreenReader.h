#pragma once

#include <QObject>
#include <QProcess>
#include <QVariantList>
#include <QVariantMap>

// A screen reader on the test's accessibility bus (screen_reader.py), for the QML tests as
// OrviaTest's ScreenReader: what it heard of this process's objects, and this process's
// accessible objects as it walks them.
class ScreenReader : public QObject {
	Q_OBJECT
public:
	// Starts the listener and waits until it listens; false when it did not.
	bool start(const QString &script);
	~ScreenReader() override;

	// Whether an object of `role` named `name` was shown or took that name since forget().
	Q_INVOKABLE bool heard(const QString &role, const QString &name) const;
	// The names heard for objects of `role`, in order.
	Q_INVOKABLE QStringList names(const QString &role) const;
	Q_INVOKABLE void forget();
	// This process's objects as the screen reader walks them,
	// [{role, name, description, visible, showing, actions, at}, ...]; empty when no answer came in 30
	// seconds. Waited for here, so that the walk's requests are answered as they come, not at the
	// next turn of a test's polling wait.
	Q_INVOKABLE QVariantList walk();
	// Does the action "Press" of the shown object of `role` named `name`, as a screen reader's
	// user does; pressed(name) tells once it is done whether it was offered and done.
	// With `at`, the object at that place of the last walk ("at"), which it still is.
	Q_INVOKABLE void press(const QString &role, const QString &name, int at = -1);
	// Undefined until the answer for `name` is in, then whether it was pressed.
	Q_INVOKABLE QVariant pressed(const QString &name) const { return mPressed.value(name); }

signals:
	// The walk's answer is in.
	void treeChanged();

private:
	void readLines();

	QProcess mListener;
	QList<QVariantMap> mHeard;
	QVariantList mTree;
	QVariantMap mPressed;
	bool mReady = false;
};
