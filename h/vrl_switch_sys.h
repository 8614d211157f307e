// The switches of the two libraries. They read no others, so these are all the names that a user may set.
#pragma once

#include <string_view>

// On unless set off.
inline constexpr std::string_view VRL_SWITCH_BUILD_NETLIST = "fkz_enable_vrl_bcm_netlist";
inline constexpr std::string_view VRL_SWITCH_INVERT_M10K_CONTENT = "jw_m10k_vrl_invert_eram";

inline constexpr std::string_view VRL_SWITCH_DUMP_PHYSICAL_ATOMS = "fkz_vrl_bcm_netlist_debug";
inline constexpr std::string_view VRL_SWITCH_DUMP_LOGICAL_ATOMS = "bcm_netlist_debug";
inline constexpr std::string_view VRL_SWITCH_AUTO_TRANSLATOR_FLOW = "vrl2_use_auto_translator_flow";
inline constexpr std::string_view VRL_SWITCH_ALL_READ_BEFORE_WRITE = "jw_enable_all_read_before_write_modes";
inline constexpr std::string_view VRL_SWITCH_SP_READ_BEFORE_WRITE = "jw_enable_sp_read_before_write_modes";
inline constexpr std::string_view VRL_SWITCH_TDP_READ_BEFORE_WRITE = "jw_enable_tdp_read_before_write_modes";
inline constexpr std::string_view VRL_SWITCH_DUMP_DQS_GROUPS = "vrl_dump_ioregdqs_files";
inline constexpr std::string_view VRL_SWITCH_DUMP_HMC_PORT_MAPPING = "vrl_dump_hmc_port_mapping";
inline constexpr std::string_view VRL_SWITCH_DUMP_MEM_PHY_PORT_MAPPING = "vrl_dump_mem_phy_port_mapping";

inline constexpr std::string_view VRL_SWITCHES[] = {
    VRL_SWITCH_BUILD_NETLIST,         VRL_SWITCH_INVERT_M10K_CONTENT,       VRL_SWITCH_DUMP_PHYSICAL_ATOMS,
    VRL_SWITCH_DUMP_LOGICAL_ATOMS,    VRL_SWITCH_AUTO_TRANSLATOR_FLOW,      VRL_SWITCH_ALL_READ_BEFORE_WRITE,
    VRL_SWITCH_SP_READ_BEFORE_WRITE,  VRL_SWITCH_TDP_READ_BEFORE_WRITE,     VRL_SWITCH_DUMP_DQS_GROUPS,
    VRL_SWITCH_DUMP_HMC_PORT_MAPPING, VRL_SWITCH_DUMP_MEM_PHY_PORT_MAPPING,
};

// Followed by the name of an instance, a DQS group or a memory interface's site, it asks for that one's own dump.
inline constexpr std::string_view VRL_SWITCH_DUMP_PREFIX = "vrl_dump_";
// The name that a diziror memory interface's dump takes instead of its site's.
inline constexpr std::string_view VRL_DUMP_NAME_HMCPHY = "hmcphy";
