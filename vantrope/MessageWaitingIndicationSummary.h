#pragma once

namespace vantrope {

// The counts of one kind of message in a message-waiting indication (RFC 3842):
// "Voice-Message: 2/8 (0/2)" gives 2 new, 8 old, of which 0 and 2 urgent.
class MessageWaitingIndicationSummary {
public:
	enum class ContextClass { Voice = 0, Fax = 1, Pager = 2, Multimedia = 3, Text = 4, None = 5 };

	MessageWaitingIndicationSummary(ContextClass contextClass, int nbNew, int nbOld, int nbNewUrgent, int nbOldUrgent) :
	    mContextClass(contextClass), mNbNew(nbNew), mNbOld(nbOld), mNbNewUrgent(nbNewUrgent),
	    mNbOldUrgent(nbOldUrgent) {}

	ContextClass getContextClass() const { return mContextClass; }
	int getNbNew() const { return mNbNew; }
	int getNbOld() const { return mNbOld; }
	int getNbNewUrgent() const { return mNbNewUrgent; }
	int getNbOldUrgent() const { return mNbOldUrgent; }

private:
	ContextClass mContextClass;
	int mNbNew;
	int mNbOld;
	int mNbNewUrgent;
	int mNbOldUrgent;
};

} // namespace vantrope
