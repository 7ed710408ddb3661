#include "core/phone-number/PhoneNumberList.h"

#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/GuiThread.h"
#include "core/phone-number/PhoneNumber.h"
#include "model/core/CoreModel.h"
#include "vantrope/DialPlan.h"
#include "vantrope/Factory.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QPointer>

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
	// The list may be gone when the plans come back: the hand-back checks.
	QPointer<PhoneNumberList> guard(this);
	QMetaObject::invokeMethod(coreModel.get(), ThreadSanitizer::handOver(coreModel.get(), [guard]() {
		                          QList<QSharedPointer<QObject>> numbers;
		                          for (const auto &plan : vantrope::Factory::get()->getDialPlans())
			                          numbers << PhoneNumber::create(plan);
		                          auto *app = QCoreApplication::instance();
		                          if (!app) return;
		                          QMetaObject::invokeMethod(app, ThreadSanitizer::handOver(app, [guard, numbers]() {
			                                                    if (!guard) return;
			                                                    Thread::checkMainThread(guard->log(Q_FUNC_INFO));
			                                                    guard->replaceItems(numbers);
		                                                    }));
	                          }));
}

PhoneNumberList::~PhoneNumberList() {
	Thread::checkMainThread("~" + getClassName());
}
