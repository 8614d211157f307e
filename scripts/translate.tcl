# Translates one design: vantrel_sh translate.tcl DESIGN RESULT
if {$argc != 2} {
    error "usage: vantrel_sh translate.tcl DESIGN RESULT"
}
lassign $argv design result
set start [clock microseconds]

package require ::vandor::vrl
open_design $design
::vandor::vrl::initialize
::vandor::vrl::postfit
set summary [write_result $result]

puts [format "%s: blocks translated %d, atoms untranslated %d, %.1f ms" $result \
    [dict get $summary blocks] [dict get $summary untranslated_atoms] [expr {([clock microseconds] - $start) / 1e3}]]
