// The Tcl package ::vandor::vrl, offered to Tcl as the static package "Logical_to_physical".
#pragma once

#include <tcl.h>

extern "C" {

// Both give a Tcl code.
int Logical_to_physical_Init(Tcl_Interp* interp);
int Logical_to_physical_Unload(Tcl_Interp* interp, int flags);

// The same for the command framework's current interpreter, which must exist.
int vrl_logical_to_physical_register_tcl();
void vrl_logical_to_physical_unregister_tcl();
}
