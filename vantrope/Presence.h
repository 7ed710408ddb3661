#pragma once

#include <list>
#include <memory>
#include <string>

#include "vantrope/Enums.h"

namespace vantrope {

class PresenceNote {
public:
	PresenceNote(std::string content, std::string lang) : mContent(std::move(content)), mLang(std::move(lang)) {}
	std::string getContent() const { return mContent; }
	std::string getLang() const { return mLang; }

private:
	std::string mContent;
	std::string mLang;
};

// What the user is doing, as an RPID activity.
class PresenceActivity {
public:
	enum class Type {
		Appointment = 0,
		Away = 1,
		Breakfast = 2,
		Busy = 3,
		Dinner = 4,
		Holiday = 5,
		InTransit = 6,
		LookingForWork = 7,
		Lunch = 8,
		Meal = 9,
		Meeting = 10,
		OnThePhone = 11,
		Other = 12, // "dnd" travels as an other activity
		Performance = 13,
		PermanentAbsence = 14,
		Playing = 15,
		Presentation = 16,
		Shopping = 17,
		Sleeping = 18,
		Spectator = 19,
		Steering = 20,
		Travel = 21,
		TV = 22,
		Unknown = 23,
		Vacation = 24,
		Working = 25,
		Worship = 26
	};
	PresenceActivity(Type type, std::string description) : mType(type), mDescription(std::move(description)) {}
	Type getType() const { return mType; }
	std::string getDescription() const { return mDescription; }

private:
	Type mType;
	std::string mDescription;
};

class PresenceService {
public:
	void addNote(const std::shared_ptr<PresenceNote> &note) {
		if (note) mNotes.push_back(note);
	}
	std::list<std::shared_ptr<PresenceNote>> getNotes() const { return mNotes; }

private:
	std::list<std::shared_ptr<PresenceNote>> mNotes;
};

// A presence document: basic status, activity and notes (PIDF with RPID).
class PresenceModel {
public:
	PresenceModel() : mService(std::make_shared<PresenceService>()) {}

	PresenceBasicStatus getBasicStatus() const { return mBasic; }
	int setBasicStatus(PresenceBasicStatus status) {
		mBasic = status;
		return 0;
	}
	std::shared_ptr<PresenceActivity> getActivity() const { return mActivity; }
	// Replaces the activity.
	int setActivity(PresenceActivity::Type type, const std::string &description);
	std::shared_ptr<PresenceService> getNthService(int index) const { return index == 0 ? mService : nullptr; }
	std::shared_ptr<PresenceNote> getNote(const std::string &lang) const;

	// The document for PUBLISH and NOTIFY bodies, for `entity` (a SIP URI).
	std::string toPidf(const std::string &entity) const;
	// Null when the text is not a PIDF document.
	static std::shared_ptr<PresenceModel> fromPidf(const std::string &xml);

private:
	PresenceBasicStatus mBasic = PresenceBasicStatus::Open;
	std::shared_ptr<PresenceActivity> mActivity;
	std::shared_ptr<PresenceService> mService;
};

} // namespace vantrope
