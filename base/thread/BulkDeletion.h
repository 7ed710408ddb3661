#pragma once

class QObject;

// QObject::deleteLater for objects let go in bursts: a reload releases
// thousands of entries at once, and a posted event with a wake-up of the loop
// each costs more than the entry. An object let go in its own thread joins the
// bundle of that thread, deleted (in the order let go) by one deferred deletion
// when the loop gets to it, never earlier than its own deleteLater would have
// been; an object let go in another thread takes its own deleteLater. Usable as
// the deleter of a QSharedPointer.
void deleteLaterInBulk(QObject *object);
