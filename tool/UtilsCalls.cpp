// Calls, tones, remote configuration and the program started on incoming calls.
#include "tool/Utils.h"

#include "base/LogCategories.h"
#include "core/conference/ConferenceInfoGui.h"
#include "core/setting/SettingsCore.h"
#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Core.h"

#include <QCoreApplication>
#include <QProcess>
#include <QQuickWindow>

void Utils::createCall(const QString &sipAddress, const QVariantMap &options,
                       VantropeEnums::MediaEncryption mediaEncryption, const QString &prepareTransfertAddress,
                       const QHash<QString, QString> &headers) {
	// None stands for the user's choice in the settings.
	if (mediaEncryption == VantropeEnums::MediaEncryption::None) {
		if (auto settings = SettingsCore::getCurrent())
			mediaEncryption =
			    static_cast<VantropeEnums::MediaEncryption>(settings->getMediaEncryption().value("id", 0).toInt());
	}
	qCInfo(lcUi) << "[Utils] create call with uri :" << sipAddress << mediaEncryption;
	const int encryption = static_cast<int>(mediaEncryption);
	postToCoreModel([sipAddress, options, encryption, prepareTransfertAddress, headers]() {
		QString error;
		if (ToolModel::createCall(sipAddress, options, prepareTransfertAddress, headers,
		                          static_cast<vantrope::MediaEncryption>(encryption), &error))
			return;
		if (error.isEmpty()) error = tr("information_popup_call_not_created_message");
		showInformationPopup(tr("information_popup_error_title"), error, false);
	});
}

void Utils::createGroupCall(const QString &subject, const QStringList &participantAddresses) {
	createGroupCall(subject, std::list<QString>(participantAddresses.cbegin(), participantAddresses.cend()));
}

void Utils::createGroupCall(const QString &subject, const std::list<QString> &participantAddresses) {
	postToCoreModel([subject, participantAddresses]() {
		QString error;
		// A conference whose participants could not be invited is reported too.
		if (ToolModel::createGroupCall(subject, participantAddresses, &error) && error.isEmpty()) return;
		if (error.isEmpty()) error = tr("information_popup_group_call_not_created_message");
		showInformationPopup(tr("information_popup_error_title"), error, false);
	});
}

void Utils::setupConference(ConferenceInfoGui *confGui) {
	if (!confGui) return;
	// The window logs its own failure.
	QQuickWindow *window = getOrCreateCallsWindow(nullptr);
	if (!window) return;
	window->setProperty("conferenceInfo", QVariant::fromValue(confGui));
	window->show();
}

void Utils::playDtmf(const QString &dtmf) {
	static const QString kTones = QStringLiteral("0123456789*#ABCD");
	const QChar first = dtmf.isEmpty() ? QChar() : dtmf.at(0).toUpper();
	if (first.isNull() || !kTones.contains(first)) return;
	const char tone = first.toLatin1();
	// Nothing comes back: the tone is handed over and this thread goes on.
	postToCoreModel([tone]() {
		if (auto coreModel = CoreModel::getInstance(); coreModel && coreModel->getCore())
			coreModel->getCore()->playDtmf(tone, 200);
	});
}

void Utils::useFetchConfig(const QString &configUrl) {
	auto app = QCoreApplication::instance();
	if (!app) return;
	// The road of a second start: the command handler asks the user before anything changes. The
	// single-instance signal is raised by name: this layer does not know the application's class.
	QMetaObject::invokeMethod(app, "receivedMessage", Qt::DirectConnection, Q_ARG(quint32, 0),
	                          Q_ARG(QByteArray, QStringLiteral("fetch-config=%1").arg(configUrl).toUtf8()));
}

namespace {
// "$1" and "$2" replaced in one pass: an inserted value is never read again.
QString substitute(const QString &argument, const QString &userName, const QString &displayName) {
	QString out;
	out.reserve(argument.size());
	for (qsizetype i = 0; i < argument.size(); ++i) {
		if (argument.at(i) == '$' && i + 1 < argument.size() && (argument.at(i + 1) == '1' || argument.at(i + 1) == '2')) {
			out += argument.at(i + 1) == '1' ? userName : displayName;
			++i;
		} else
			out += argument.at(i);
	}
	return out;
}
} // namespace

bool Utils::runCommandLine(const QString &commandLine, const QString &userName, const QString &displayName) {
	QStringList words = QProcess::splitCommand(commandLine);
	if (words.isEmpty()) return false;
	const QString program = words.takeFirst();
	for (auto &word : words)
		word = substitute(word, userName, displayName);
	QProcess process;
	process.setProgram(program);
	process.setArguments(words);
	process.setStandardInputFile(QProcess::nullDevice());
	process.setStandardOutputFile(QProcess::nullDevice());
	process.setStandardErrorFile(QProcess::nullDevice());
	if (process.startDetached()) return true;
	qCWarning(lcUi).noquote() << logLine(QStringLiteral("Failed to start process `%1`: %2").arg(program, process.errorString()));
	return false;
}
