# cmake -DDESCRIPTION=<moc json of a lint/ header> -DMETATYPES=<the application's collected types>
#       -DHEADER=<the header> -P OrviaLintForeignCheck.cmake
# qmltyperegistrar turns a foreign type it cannot find into an empty type without a word: a class
# renamed or gone since the header named it must stop the build instead.
file(READ ${DESCRIPTION} description)
file(READ ${METATYPES} metatypes)
string(REGEX MATCHALL "\"QML\\.(Foreign|Attached)\",[ \t\r\n]*\"value\": \"[A-Za-z0-9_:]+\"" entries "${description}")
set(missing)
foreach(entry IN LISTS entries)
  string(REGEX REPLACE ".*\"value\": \"([A-Za-z0-9_:]+)\"$" "\\1" name "${entry}")
  string(FIND "${metatypes}" "\"qualifiedClassName\": \"${name}\"" at)
  if(at EQUAL -1)
    list(APPEND missing ${name})
  endif()
endforeach()
if(missing)
  list(JOIN missing ", " missing)
  message(FATAL_ERROR "${HEADER} names C++ types that no header of the application declares "
    "with Q_OBJECT, Q_GADGET or Q_NAMESPACE: ${missing}")
endif()
