#include "tool/CallActions.h"

#include "base/LogCategories.h"
#include "core/InformationPopup.h"
#include "core/WindowAccess.h"
#include "core/conference/ConferenceInfoGui.h"
#include "core/setting/SettingsCore.h"
#include "model/core/CoreModel.h"
#include "model/core/SipJobs.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Core.h"

#include <QCoreApplication>
#include <QQuickWindow>

void CallActions::createCall(const QString &sipAddress, const QVariantMap &options,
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
	SipJobs::post([sipAddress, options, encryption, prepareTransfertAddress, headers]() {
		QString error;
		if (ToolModel::createCall(sipAddress, options, prepareTransfertAddress, headers,
		                          static_cast<vantrope::MediaEncryption>(encryption), &error))
			return;
		if (error.isEmpty()) error = tr("information_popup_call_not_created_message");
		InformationPopup::show(tr("information_popup_error_title"), error, false);
	});
}

void CallActions::createGroupCall(const QString &subject, const QStringList &participantAddresses) {
	createGroupCall(subject, std::list<QString>(participantAddresses.cbegin(), participantAddresses.cend()));
}

void CallActions::createGroupCall(const QString &subject, const std::list<QString> &participantAddresses) {
	SipJobs::post([subject, participantAddresses]() {
		QString error;
		// A conference whose participants could not be invited is reported too.
		if (ToolModel::createGroupCall(subject, participantAddresses, &error) && error.isEmpty()) return;
		if (error.isEmpty()) error = tr("information_popup_group_call_not_created_message");
		InformationPopup::show(tr("information_popup_error_title"), error, false);
	});
}

void CallActions::setupConference(ConferenceInfoGui *confGui) {
	if (!confGui) return;
	// The window logs its own failure.
	QQuickWindow *window = WindowAccess::getOrCreateCallsWindow(nullptr);
	if (!window) return;
	QMetaObject::invokeMethod(window, "setupConference", Q_ARG(QVariant, QVariant::fromValue(confGui)));
	WindowAccess::smartShowWindow(window);
}

void CallActions::playDtmf(const QString &dtmf) {
	static const QString kTones = QStringLiteral("0123456789*#ABCD");
	const QChar first = dtmf.isEmpty() ? QChar() : dtmf.at(0).toUpper();
	if (first.isNull() || !kTones.contains(first)) return;
	const char tone = first.toLatin1();
	// Nothing comes back: the tone is handed over and this thread goes on.
	SipJobs::post([tone]() {
		if (auto coreModel = CoreModel::getInstance(); coreModel && coreModel->getCore())
			coreModel->getCore()->playDtmf(tone, 200);
	});
}

void CallActions::useFetchConfig(const QString &configUrl) {
	auto app = QCoreApplication::instance();
	if (!app) return;
	// The road of a second start: the command handler asks the user before anything changes. The
	// single-instance signal is raised by name: this layer does not know the application's class.
	QMetaObject::invokeMethod(app, "receivedMessage", Qt::DirectConnection, Q_ARG(quint32, 0),
	                          Q_ARG(QByteArray, QStringLiteral("fetch-config=%1").arg(configUrl).toUtf8()));
}
