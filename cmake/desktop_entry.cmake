# pm_desktop_exec(<path> <out-var>): `path` as the Exec value of a desktop
# entry, quoted so that a path with spaces (or any character the desktop
# entry rules reserve) stays one argument. Inside the quotes ", `, $ and \
# take a backslash; the entry's string escapes then double every backslash;
# a % would start a field code and is doubled.
function(pm_desktop_exec path out)
  string(REPLACE "\\" "\\\\" quoted "${path}")
  string(REPLACE "\"" "\\\"" quoted "${quoted}")
  string(REPLACE "`" "\\`" quoted "${quoted}")
  string(REPLACE "$" "\\$" quoted "${quoted}")
  string(REPLACE "\\" "\\\\" quoted "${quoted}")
  string(REPLACE "%" "%%" quoted "${quoted}")
  set(${out} "\"${quoted}\"" PARENT_SCOPE)
endfunction()
