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
	// [{role, name, showing}, ...]: empty from readTree() until the answer is in.
	Q_PROPERTY(QVariantList tree READ tree NOTIFY treeChanged)
public:
	// Starts the listener and waits until it listens; false when it did not.
	bool start(const QString &script);
	~ScreenReader() override;

	// Whether an object of `role` named `name` was shown or took that name since forget().
	Q_INVOKABLE bool heard(const QString &role, const QString &name) const;
	// The names heard for objects of `role`, in order.
	Q_INVOKABLE QStringList names(const QString &role) const;
	Q_INVOKABLE void forget();
	Q_INVOKABLE void readTree();
	QVariantList tree() const { return mTree; }
	// Does the action "Press" of the shown object of `role` named `name`, as a screen reader's
	// user does; pressed(name) tells once it is done whether it was offered and done.
	Q_INVOKABLE void press(const QString &role, const QString &name);
	// Undefined until the answer for `name` is in, then whether it was pressed.
	Q_INVOKABLE QVariant pressed(const QString &name) const { return mPressed.value(name); }

signals:
	void treeChanged();

private:
	void readLines();

	QProcess mListener;
	QList<QVariantMap> mHeard;
	QVariantList mTree;
	QVariantMap mPressed;
	bool mReady = false;
};
