# cmake -DMETATYPES=<collected types> -DHEADERS=<file listing the headers> -P OrviaLintTemplateBases.cmake
# moc names a base class that is a template instance (AbstractListProxy<QVariant>), which no
# description can hold: qmllint would stop the chain of bases there and take a list for a plain
# object. Each such base is replaced by the class its template derives from (Proxy).
file(STRINGS ${HEADERS} headers)
file(READ ${METATYPES} metatypes)
set(changed FALSE)
foreach(header IN LISTS headers)
  file(STRINGS ${header} declarations REGEX "^template <.*> class [A-Za-z_][A-Za-z0-9_]* : public [A-Za-z_][A-Za-z0-9_:]*")
  foreach(declaration IN LISTS declarations)
    string(REGEX REPLACE "^template <.*> class ([A-Za-z_][A-Za-z0-9_]*) : public ([A-Za-z_][A-Za-z0-9_:]*).*" "\\1;\\2" pair "${declaration}")
    list(GET pair 0 template)
    list(GET pair 1 base)
    string(REGEX REPLACE "\"name\": \"${template}<[^\"]*\"" "\"name\": \"${base}\"" replaced "${metatypes}")
    if(NOT replaced STREQUAL metatypes)
      set(metatypes "${replaced}")
      set(changed TRUE)
    endif()
  endforeach()
endforeach()
if(changed)
  file(WRITE ${METATYPES} "${metatypes}")
endif()
