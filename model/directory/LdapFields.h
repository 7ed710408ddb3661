#pragma once

#include "vantrope/Ldap.h"

#include <QString>

// The connection settings of an LDAP directory, one line each: the type the
// application holds it in, its name and its capitalised name. The directory
// model, the directory object QML edits and the wiring between them are
// written from this one list.
#define LDAP_CONNECTION_FIELDS(X)                                                                                      \
	X(QString, serverUrl, ServerUrl)                                                                                   \
	X(QString, bindDn, BindDn)                                                                                         \
	X(QString, password, Password)                                                                                     \
	X(vantrope::Ldap::AuthMethod, authMethod, AuthMethod)                                                              \
	X(bool, tls, Tls)                                                                                                  \
	X(vantrope::Ldap::CertVerificationMode, serverCertificatesVerificationMode, ServerCertificatesVerificationMode)    \
	X(QString, baseObject, BaseObject)                                                                                 \
	X(QString, filter, Filter)                                                                                         \
	X(int, limit, Limit)                                                                                               \
	X(int, timeout, Timeout)                                                                                           \
	X(int, delay, Delay)                                                                                               \
	X(int, minCharacters, MinCharacters)                                                                               \
	X(QString, nameAttribute, NameAttribute)                                                                           \
	X(QString, sipAttribute, SipAttribute)                                                                             \
	X(QString, sipDomain, SipDomain)                                                                                   \
	X(bool, debug, Debug)
