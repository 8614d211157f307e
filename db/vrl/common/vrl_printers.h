// Debug descriptions of what the translators read and build. The pointer forms print a fixed text for null.
#pragma once

#include "db/vrl/common/vrl_stream.h"
#include "h/vrl_bcm_sys.h"
#include "platform/config/vrl_config_labstyle.h"

VRL_STREAM& operator<<(VRL_STREAM& stream, const CDB_ATOM_ITERM& iterm);
VRL_STREAM& operator<<(VRL_STREAM& stream, const CDB_ATOM_ITERM* iterm);
VRL_STREAM& operator<<(VRL_STREAM& stream, const CDB_ATOM_OTERM& oterm);
VRL_STREAM& operator<<(VRL_STREAM& stream, const CDB_ATOM_OTERM* oterm);
VRL_STREAM& operator<<(VRL_STREAM& stream, const VRL_CONFIG_LABSTYLE& config);
VRL_STREAM& operator<<(VRL_STREAM& stream, const VRL_CONFIG_LABSTYLE* config);
// Asks for every enumerated attribute there is: test the stream for a null sink first.
VRL_STREAM& operator<<(VRL_STREAM& stream, const CDB_ATOM_NODE& atom);
VRL_STREAM& operator<<(VRL_STREAM& stream, const CDB_ATOM_NODE* atom);
VRL_STREAM& operator<<(VRL_STREAM& stream, const VRL_BCM_CONTENT& content);
VRL_STREAM& operator<<(VRL_STREAM& stream, const VRL_BCM_CONTENT* content);
