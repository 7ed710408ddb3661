// The record's SIP-thread half: its wiring to the model, the transfers, saving and the export.
#include "core/conference/ConferenceInfoCore.h"

#include "base/StringConversion.h"
#include "base/paths/AppPaths.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/GuiThread.h"
#include "core/InformationPopup.h"
#include "core/conference/MeetingCalendar.h"
#include "core/timezone/TimeZoneModel.h"
#include "model/conference/ConferenceInfoModel.h"
#include "model/conference/ConferenceSchedulerModel.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Account.h"
#include "vantrope/Address.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/Core.h"
#include "vantrope/Enums.h"
#include "vantrope/ParticipantInfo.h"

#include <QTimeZone>

namespace {
using Snapshot = QSharedPointer<ConferenceInfoCore>;

// A copy for posted work; whichever thread lets go last, it is deleted in the GUI thread.
Snapshot snapshotOf(const ConferenceInfoCore &record) {
	return Snapshot(new ConferenceInfoCore(record), &ThreadSanitizer::deleteLater);
}

std::shared_ptr<ConferenceSchedulerModel> newScheduler(const std::shared_ptr<vantrope::Core> &core,
                                                       const std::shared_ptr<vantrope::Account> &account) {
	return makeQObject_ptr<ConferenceSchedulerModel>(core->createConferenceScheduler(account));
}
} // namespace

std::shared_ptr<ConferenceInfoModel>
ConferenceInfoCore::makeModel(const std::shared_ptr<vantrope::ConferenceInfo> &info) {
	Thread::checkSipThread("ConferenceInfoCore::makeModel()");
	auto model = makeQObject_ptr<ConferenceInfoModel>(info);
	if (!model->getConferenceSchedulerModel()) {
		auto core = CoreModel::getInstance()->getCore();
		model->setConferenceScheduler(newScheduler(core, core->getDefaultAccount()));
	}
	return model;
}

QSharedPointer<ConferenceInfoCore> ConferenceInfoCore::create(const std::shared_ptr<vantrope::ConferenceInfo> &info,
                                                              Wiring wiring) {
	QSharedPointer<ConferenceInfoCore> record(new ConferenceInfoCore(info, nullptr, wiring),
	                                          &ThreadSanitizer::deleteLater);
	record->setSelf(record);
	if (Thread::isInSipThread()) GuiThread::moveToGuiThread(record.get());
	return record;
}

void ConferenceInfoCore::setSelf(QSharedPointer<ConferenceInfoCore> me) {
	if (!me) return;
	mSelf = me;
	if (mConferenceInfoModel) {
		connectModel(me);
		return;
	}
	// A listed record's road to the core is made with its model.
	if (mUnwiredInfo) return;
	if (auto coreModel = CoreModel::getInstance()) mCoreConnection = CoreConnection::create(me, coreModel);
}

void ConferenceInfoCore::ensureModel() {
	Thread::checkMainThread(getClassName() + "::ensureModel()");
	if (!mUnwiredInfo || mWiring) return;
	auto me = mSelf.toStrongRef();
	auto coreModel = CoreModel::getInstance();
	if (!me || !coreModel) return;
	mWiring = true;
	if (!mCoreConnection) mCoreConnection = CoreConnection::create(me, coreModel);
	const QWeakPointer<CoreConnection> weak = mCoreConnection;
	mCoreConnection->postToModel([this, weak, info = mUnwiredInfo]() {
		auto model = makeModel(info);
		QString organizerName = ConferenceInfoModel::organizerNameOf(*info);
		QVariantList participants = participantsOf(*info);
		CoreConnection::postToCoreIfAlive(weak, [this, model, organizerName, participants]() {
			mConferenceInfoModel = model;
			mUnwiredInfo.reset();
			mWiring = false;
			setOrganizerName(organizerName);
			setParticipantList(participants);
			connectModel(mSelf.toStrongRef());
			for (const auto &job : std::exchange(mWhenWired, {}))
				job();
		});
	});
}

bool ConferenceInfoCore::deferUntilWired(std::function<void()> job) {
	if (!mUnwiredInfo) return false;
	mWhenWired.append(std::move(job));
	ensureModel();
	return true;
}

void ConferenceInfoCore::connectModel(const QSharedPointer<ConferenceInfoCore> &me) {
	if (mModelConnection) mModelConnection->invalidate();
	mModelConnection = ModelConnection::create(me, mConferenceInfoModel);
	const QWeakPointer<ModelConnection> weak = mModelConnection;
	ConferenceInfoModel *model = mConferenceInfoModel.get();
	auto &connection = *mModelConnection;
	connection.connectModelSignal(&ConferenceInfoModel::dateTimeChanged, [this, weak](const QDateTime &date) {
		ModelConnection::postToCoreIfAlive(weak, [this, date]() {
			setDateTime(date);
			setIsEnded(computeIsEnded());
		});
	});
	connection.connectModelSignal(&ConferenceInfoModel::durationChanged, [this, weak](int duration) {
		ModelConnection::postToCoreIfAlive(weak, [this, duration]() {
			setDuration(duration);
			setIsEnded(computeIsEnded());
		});
	});
	connection.connectModelSignal(&ConferenceInfoModel::infoStateChanged,
	                              [this, weak](vantrope::ConferenceInfo::State state) {
		                              ModelConnection::postToCoreIfAlive(weak, [this, state]() {
			                              setConferenceInfoState(VantropeEnums::conferenceInfoStateFromSip(state));
		                              });
	                              });
	connection.connectModelSignal(
	    &ConferenceInfoModel::schedulerStateChanged, [this, weak, model](vantrope::ConferenceScheduler::State state) {
		    const auto infoState = model->getState();
		    // Only a meeting just created is news to the lists; an update or a cancellation is not.
		    if (state == vantrope::ConferenceScheduler::State::Ready &&
		        infoState == vantrope::ConferenceInfo::State::New) {
			    auto coreModel = CoreModel::getInstance();
			    emit coreModel->conferenceInfoReceived(coreModel->getCore(), model->getConferenceInfo());
		    }
		    ModelConnection::postToCoreIfAlive(weak, [this, state, infoState]() {
			    setConferenceSchedulerState(VantropeEnums::conferenceSchedulerStateFromSip(state));
			    setConferenceInfoState(VantropeEnums::conferenceInfoStateFromSip(infoState));
		    });
	    });
	connection.connectModelSignal(&ConferenceInfoModel::conferenceInfoUpdated, [this, weak]() {
		ModelConnection::postToCoreIfAlive(weak, [this]() { followModel(); });
	});
	connection.connectModelSignal(&ConferenceInfoModel::conferenceInfoDeleted, [this, weak]() {
		ModelConnection::postToCoreIfAlive(weak, [this]() { emit removed(this); });
	});
	connection.connectCoreSignal(&ConferenceInfoCore::lCancelCreation, [this, weak]() {
		if (auto connection = weak.toStrongRef())
			connection->postToModel([model = mConferenceInfoModel]() {
				if (model) model->setConferenceScheduler(nullptr);
			});
	});
	connection.connectCoreSignal(&ConferenceInfoCore::lCancelConferenceInfo, [this, weak]() {
		if (auto connection = weak.toStrongRef())
			connection->postToModel([model = mConferenceInfoModel, organizer = mOrganizerAddress]() {
				if (ToolModel::isLocal(organizer)) model->cancelConference();
			});
	});
	connection.connectCoreSignal(&ConferenceInfoCore::lDeleteConferenceInfo, [this, weak]() {
		if (auto connection = weak.toStrongRef())
			connection->postToModel([model = mConferenceInfoModel]() { model->deleteConferenceInfo(); });
	});
}

void ConferenceInfoCore::writeIntoModel(const std::shared_ptr<ConferenceInfoModel> &model) {
	Thread::checkSipThread(getClassName() + "::writeIntoModel()");
	// The wall-clock time the user chose, in the zone they chose.
	mDateTime.setTimeZone(mTimeZoneModel->getTimeZone());
	model->setDateTime(mIsScheduled ? mDateTime : QDateTime());
	model->setDuration(mDuration);
	model->setSubject(mSubject);
	model->enableInvite(mInviteEnabled);
	if (!mOrganizerAddress.isEmpty()) {
		model->setOrganizer(mOrganizerAddress);
		qDebug() << log(QString("Use of %1").arg(mOrganizerAddress));
	} else {
		qDebug() << log(QString("Use of %1").arg(model->getOrganizerAddress()));
	}
	model->setDescription(mDescription);
	std::list<std::shared_ptr<vantrope::ParticipantInfo>> infos;
	for (const auto &participant : mParticipants)
		if (auto address = ToolModel::interpretUrl(participant.toMap()["address"].toString()))
			infos.push_back(std::make_shared<vantrope::ParticipantInfo>(address));
	model->setParticipantInfos(infos);
}

void ConferenceInfoCore::writeFromModel(const std::shared_ptr<ConferenceInfoModel> &model) {
	Thread::checkSipThread(getClassName() + "::writeFromModel()");
	mDateTime = model->getDateTime();
	mDuration = model->getDuration();
	mSubject = model->getSubject();
	mOrganizerName = model->getOrganizerName();
	mOrganizerAddress = model->getOrganizerAddress();
	mDescription = model->getDescription();
	mParticipants.clear();
	for (const auto &info : model->getParticipantInfos()) {
		const auto address = info ? info->getAddress() : nullptr;
		const QString text = address ? StringConversion::cppStringToQString(address->asStringUriOnly()) : QString();
		mParticipants.append(QVariantMap{{"address", text}, {"role", int(VantropeEnums::ParticipantRole::Listener)}});
	}
}

void ConferenceInfoCore::undo() {
	if (deferUntilWired([this]() { undo(); })) return;
	if (!mConferenceInfoModel || !mModelConnection) return;
	const QWeakPointer<ModelConnection> weak = mModelConnection;
	mModelConnection->postToModel([this, weak, copy = snapshotOf(*this), model = mConferenceInfoModel]() {
		copy->writeFromModel(model);
		ModelConnection::postToCoreIfAlive(weak, [this, copy]() {
			copy->mTimeZoneModel = TimeZoneModel::system();
			reset(*copy);
		});
	});
}

void ConferenceInfoCore::followModel() {
	if (deferUntilWired([this]() { followModel(); })) return;
	if (!mConferenceInfoModel || !mModelConnection) return;
	const QWeakPointer<ModelConnection> weak = mModelConnection;
	mModelConnection->postToModel([this, weak, copy = snapshotOf(*this), model = mConferenceInfoModel]() {
		copy->readMeeting(*model->getConferenceInfo());
		ModelConnection::postToCoreIfAlive(weak, [this, copy]() { reset(*copy); });
	});
}

void ConferenceInfoCore::save() {
	Thread::checkMainThread(getClassName() + "::save()");
	if (deferUntilWired([this]() { save(); })) return;
	auto snapshot = snapshotOf(*this);
	if (mConferenceInfoModel && mModelConnection)
		saveExisting(snapshot);
	else
		saveNew(snapshot);
}

void ConferenceInfoCore::saveExisting(const QSharedPointer<ConferenceInfoCore> &snapshot) {
	const QWeakPointer<ModelConnection> weak = mModelConnection;
	mModelConnection->postToModel([this, weak, snapshot, model = mConferenceInfoModel]() {
		Thread::checkSipThread(getClassName() + "::save()");
		// Whether the model still has its scheduler is the SIP thread's to tell: without one, the
		// meeting is created anew.
		if (!model->getConferenceSchedulerModel()) {
			ModelConnection::postToCoreIfAlive(weak, [this, snapshot]() { saveNew(snapshot); });
			return;
		}
		snapshot->writeIntoModel(model);
		model->updateConferenceInfo();
		ModelConnection::postToCoreIfAlive(weak, [this]() {
			undo();
			emit dataSaved();
		});
	});
}

void ConferenceInfoCore::saveNew(const QSharedPointer<ConferenceInfoCore> &snapshot) {
	// A record made over a meeting has no road to the core yet; a save never goes unanswered.
	if (auto me = mSelf.toStrongRef(); !mCoreConnection && me && CoreModel::getInstance())
		mCoreConnection = CoreConnection::create(me, CoreModel::getInstance());
	if (!mCoreConnection) {
		emit saveFailed();
		return;
	}
	const QWeakPointer<CoreConnection> weak = mCoreConnection;
	mCoreConnection->postToModel([this, weak, snapshot]() {
		auto core = CoreModel::getInstance()->getCore();
		auto account = core->getDefaultAccount();
		if (!account || account->getState() != vantrope::RegistrationState::Ok) {
			InformationPopup::show(tr("information_popup_error_title"),
			                       tr("information_popup_disconnected_account_message"), false);
			CoreConnection::postToCoreIfAlive(weak, [this]() { emit saveFailed(); });
			return;
		}
		const QString uriText = snapshot->mUri;
		auto uri = uriText.isEmpty() ? nullptr : ToolModel::interpretUrl(uriText);
		auto info = uri ? core->findConferenceInformationFromUri(uri) : nullptr;
		if (!info) info = std::make_shared<vantrope::ConferenceInfo>();
		account = core->getDefaultAccount();
		if (!account) {
			qCritical() << log("No default account");
		} else if (auto organizer = ToolModel::organizerOf(account)) {
			// The identity, which invitees see in the invitations' From and accept from it alone.
			if (!info->getOrganizer()) info->setOrganizer(organizer);
			if (snapshot->mOrganizerAddress.isEmpty()) {
				const QString text = StringConversion::cppStringToQString(organizer->asStringUriOnly());
				CoreConnection::postToCoreIfAlive(weak, [this, text]() { setOrganizerAddress(text); });
			}
		} else {
			qCritical() << log("No address for the organizer");
		}
		info->setCapability(int(vantrope::StreamType::Text), true);
		info->setSecurityLevel(SettingsModel::getInstance()->getCreateEndToEndEncryptedMeetingsAndGroupCalls()
		                           ? vantrope::Conference::SecurityLevel::EndToEnd
		                           : vantrope::Conference::SecurityLevel::PointToPoint);
		auto model = makeQObject_ptr<ConferenceInfoModel>(info);
		if (!model->getConferenceSchedulerModel()) model->setConferenceScheduler(newScheduler(core, account));
		CoreConnection::postToCoreIfAlive(weak, [this, weak, snapshot, model, info]() {
			setHaveModel(true);
			mConferenceInfoModel = model;
			// Wired before the server is asked: its first answer must find the handlers.
			connectModel(mSelf.toStrongRef());
			auto connection = weak.toStrongRef();
			if (!connection) return;
			connection->postToModel([this, weak, snapshot, model, info]() {
				snapshot->writeIntoModel(model);
				model->getConferenceSchedulerModel()->setInfo(info);
				CoreConnection::postToCoreIfAlive(weak, [this]() { emit dataSaved(); });
			});
		});
	});
}

void ConferenceInfoCore::exportConferenceToICS() {
	MeetingCalendar::Meeting meeting{mUri,         mOrganizerAddress, mOrganizerName, mSubject,
	                                 mDescription, mDateTime,         mEndDateTime,   {}};
	QStringList addresses;
	for (const auto &participant : mParticipants)
		if (auto address = participant.toMap()["address"].toString(); !address.isEmpty()) addresses.append(address);
	auto coreModel = CoreModel::getInstance();
	if (!coreModel) return;
	auto write = [meeting, addresses]() mutable {
		for (const auto &address : addresses)
			meeting.attendees.append({address, ToolModel::getDisplayName(address)});
		MeetingCalendar::exportAndOpen(AppPaths::getAppLocalDataDirPath() + "conference.ics",
		                               MeetingCalendar::text(meeting, QDateTime::currentDateTimeUtc()));
	};
	QMetaObject::invokeMethod(coreModel.get(), ThreadSanitizer::handOver(coreModel.get(), std::move(write)),
	                          Qt::AutoConnection);
}
