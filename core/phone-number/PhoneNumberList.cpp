/*
 * Loads the dial plans of the library's factory into a list model. The constructor only posts the
 * request, so a new list is empty until the second function delivers the rows in the main thread.
 * Without a core model nothing is requested, and the list stays empty.
 */
#include "core/phone-number/PhoneNumberList.h"

#include "base/thread/RequestInThread.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/GuiThread.h"
#include "core/phone-number/PhoneNumber.h"
#include "model/core/CoreModel.h"
#include "vantrope/DialPlan.h"
#include "vantrope/Factory.h"

#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(PhoneNumberList)

QSharedPointer<PhoneNumberList> PhoneNumberList::create() {
	QSharedPointer<PhoneNumberList> list(new PhoneNumberList(), &ThreadSanitizer::deleteLater);
	GuiThread::moveToGuiThread(list.get());
	return list;
}

PhoneNumberList::PhoneNumberList(QObject *parent) : ListProxy(parent) {
	Thread::checkMainThread(getClassName());
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	auto coreModel = CoreModel::getInstance();
	if (!coreModel) return;
	// The plans are read in the SIP thread; the list may be gone when they come back.
	requestInThread(
	    coreModel.get(), this,
	    []() {
		    // Neither function captures the list: this one returns the rows, and the other
		    // receives the list as an argument. PhoneNumber::create has already moved each object
		    // to the GUI thread by then.
		    QList<QSharedPointer<QObject>> numbers;
		    for (const auto &plan : vantrope::Factory::get()->getDialPlans())
			    numbers << PhoneNumber::create(plan);
		    return numbers;
	    },
	    [](PhoneNumberList *list, const QList<QSharedPointer<QObject>> &numbers) {
		    Thread::checkMainThread(list->log(Q_FUNC_INFO));
		    list->replaceItems(numbers);
	    });
}

PhoneNumberList::~PhoneNumberList() {
	Thread::checkMainThread("~" + getClassName());
}
