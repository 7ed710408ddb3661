/*
 * Decides at construction whether this process is the primary, a secondary or must exit. The
 * decision rests on a shared memory block found by the instance key, and is made with the block
 * locked, so that two programs starting together cannot both become primary. Later,
 * isPrimaryInstance() depends on whether a server exists, and sendMessageToPrimary() lets a
 * secondary open a channel and deliver a message.
 */
#include "app/single/SingleApplication.h"

#include "app/single/SingleApplicationPrivate.h"
#include "base/LogCategories.h"

#include <QElapsedTimer>
#include <QSharedMemory>
#include <cstdlib>

SingleApplication::SingleApplication(int &argc, char *argv[], bool allowSecondary, int options, int timeout,
                                     const QString &extraKey) :
    QApplication(argc, argv),
    d(new SingleApplicationPrivate(this)) {
	d->options = options;
	if (!extraKey.isEmpty()) d->keyData << extraKey;
	// Options and extra key are set before the key is computed. The key then names the memory
	// block, so starts with equal keys meet at the same one.
	d->computeInstanceKey();
	SingleApplicationPrivate::jitterSleep();

	d->memory = new QSharedMemory(d->instanceKey);
	// The first start creates the block and is attached by that; a later one gets AlreadyExists
	// and attaches itself. Both ways end with the lock held, which the code below relies on.
	if (d->memory->create(sizeof(InstanceBlock), QSharedMemory::ReadWrite)) {
		if (!d->memory->lock()) {
			qCCritical(lcApp) << "SingleApplication: Unable to lock memory block after create.";
			failStart();
		}
		d->resetBlock();
	} else if (d->memory->error() != QSharedMemory::AlreadyExists) {
		qCCritical(lcApp) << "SingleApplication: Unable to create block.";
		failStart();
	} else {
		if (!d->memory->attach(QSharedMemory::ReadWrite)) {
			qCCritical(lcApp) << "SingleApplication: Unable to attach to shared memory block.";
			failStart();
		}
		if (!d->memory->lock()) {
			qCCritical(lcApp) << "SingleApplication: Unable to lock memory block after attach.";
			failStart();
		}
	}
	// A block smaller than ours belongs to something else: reading it would overrun.
	if (d->memory->size() < qsizetype(sizeof(InstanceBlock))) {
		qCCritical(lcApp) << "SingleApplication: Shared memory block is too small.";
		failStart();
	}

	// A checksum that does not match means the block may still be half written. The lock is
	// released during the sleep so that its writer can finish, and is held again at each test.
	// Once more than 5000 ms have passed, the block is reset and tested again without another
	// wait.
	QElapsedTimer inconsistent;
	inconsistent.start();
	while (d->computeBlockCrc() != d->block()->crc) {
		if (inconsistent.elapsed() > 5000) {
			qCWarning(lcApp) << "SingleApplication: Shared memory block has been in an inconsistent state from more "
			                    "than 5s. Assuming primary instance failure.";
			d->resetBlock();
			continue;
		}
		if (!d->memory->unlock()) {
			qCDebug(lcApp) << "SingleApplication: Unable to unlock memory for random wait.";
			qCDebug(lcApp) << d->memory->errorString();
		}
		SingleApplicationPrivate::jitterSleep();
		if (!d->memory->lock()) {
			qCCritical(lcApp) << "SingleApplication: Unable to lock memory after random wait.";
			failStart();
		}
	}

	// System V shared memory outlives a primary that crashed: its record would
	// make every later start a secondary that nobody answers.
	if (d->block()->hasPrimary && d->primaryIsGone()) {
		qCWarning(lcApp).noquote() << QStringLiteral("SingleApplication: The primary instance (process %1) is gone. "
		                                             "Taking its place.")
		                                  .arg(d->block()->primaryProcessId);
		d->resetBlock();
	}

	// Still under the lock: a start that finds no primary takes the role before another can look.
	if (!d->block()->hasPrimary) {
		d->becomePrimary();
		if (!d->memory->unlock()) {
			qCDebug(lcApp) << "SingleApplication: Unable to unlock memory after primary start.";
			qCDebug(lcApp) << d->memory->errorString();
		}
		return;
	}
	if (allowSecondary) {
		d->becomeSecondary();
		// The option is a bit: PerUser | AnnounceSecondaries is 5, and 5 & 4 is not zero, so the
		// primary is contacted. The default of 1 skips this.
		if (d->options & AnnounceSecondaries) d->openChannel(timeout, ChannelKind::AnnounceSecondary);
		if (!d->memory->unlock()) {
			qCDebug(lcApp) << "SingleApplication: Unable to unlock memory after secondary start.";
			qCDebug(lcApp) << d->memory->errorString();
		}
		return;
	}
	if (!d->memory->unlock()) {
		qCDebug(lcApp) << "SingleApplication: Unable to unlock memory at end of execution.";
		qCDebug(lcApp) << d->memory->errorString();
	}
	d->openChannel(timeout, ChannelKind::AnnounceStart);
	// std::exit() does not unwind the stack and the constructor has not finished, so the
	// destructor will not run; `d` is deleted by hand.
	delete d;
	d = nullptr;
	std::exit(0);
}

SingleApplication::~SingleApplication() {
	delete d;
}

// The memory error is logged first because it is reached through `d`. The exit code is 1, whereas
// a start that gives way to a running primary ends with 0.
void SingleApplication::failStart() {
	qCCritical(lcApp).noquote() << "SingleApplication: " << d->memory->error() << d->memory->errorString();
	delete d;
	d = nullptr;
	std::exit(1);
}

bool SingleApplication::isPrimaryInstance() const {
	return d && d->server;
}

bool SingleApplication::isSecondaryInstance() const {
	// Not simply the opposite of isPrimaryInstance(): with `d` null, both are false.
	return d && !d->server;
}

quint32 SingleApplication::instanceId() const {
	return d ? d->instanceNumber : 0;
}

QString SingleApplication::instanceKey() const {
	return d ? d->instanceKey : QString();
}

bool SingleApplication::sendMessageToPrimary(const QByteArray &message, int timeout, AfterSend mode) {
	if (!d || isPrimaryInstance()) return false;
	// The primary would never see an empty body, and a too long one it refuses.
	if (message.isEmpty() || message.size() > SingleApplicationPrivate::kMaxMessageSize) return false;
	if (!d->openChannel(timeout, ChannelKind::DeliverMessages)) return false;
	// Reached only with a channel open and a body of 1 to kMaxMessageSize bytes. The result of
	// sending is the result of the whole call.
	return d->sendFramed(timeout, message, mode);
}
