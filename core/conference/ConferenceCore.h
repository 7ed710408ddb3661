#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <memory>
#include <optional>

namespace vantrope {
class Conference;
}

// Stand-in until the conference of a call lands: what the call object and the call
// list need of it (subject, recording flag, whether the local user administers it),
// read once in the SIP thread and kept in the GUI thread.
class ConferenceCore : public QObject {
	Q_OBJECT
	Q_PROPERTY(QString subject READ getSubject NOTIFY subjectChanged)
	Q_PROPERTY(bool isRecording READ getIsRecording NOTIFY isRecordingChanged)
public:
	// SIP thread; moved to the GUI thread.
	static QSharedPointer<ConferenceCore> create(const std::shared_ptr<vantrope::Conference> &conference);

	QString getSubject() const { return mSubject; }
	void setSubject(const QString &subject);
	bool getIsRecording() const { return mIsRecording; }
	void setIsRecording(bool recording);
	// Whether the local participant is an administrator; empty when the conference has none.
	std::optional<bool> getMeAdmin() const { return mMeAdmin; }

signals:
	void subjectChanged();
	void isRecordingChanged();

private:
	ConferenceCore() = default;
	QString mSubject;
	bool mIsRecording = false;
	std::optional<bool> mMeAdmin;
};
