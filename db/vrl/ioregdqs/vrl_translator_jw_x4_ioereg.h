// One of the four x4 IO groups of a DQS group. It always has four IOs, whether or not they have atoms.
#pragma once

#include "db/vrl/ioregdqs/vrl_translator_jw_x1_ioereg.h"
#include "h/nuv_hash_lite_sys.h"

// By location.
inline constexpr std::string_view VRL_X4_BCM_NAMES[DQS_X4_GROUP_COUNT] = {"x1", "x17", "x18", "x19"};

// VRL_X4_LOCATION_NONE for any other name.
e_VRL_X4_LOCATION vrl_find_x4_location(std::string_view bcm_hier_name);

class VRL_TRANSLATOR_JW_X4_IOEREG : public VRL_IOREGDQS_LEVEL_OF<VRL_DQS_LEVEL::X4_IOEREG> {
public:
    using X1_MAP = NUV_HASH_LITE<std::string, VRL_TRANSLATOR_JW_X1_IOEREG, NUV_STL_STRING_OPS>;

    // 'a' to 'd'.
    static char get_x4_location_letter(e_VRL_X4_LOCATION location);

    void set_io_group_name(const std::string& name) { m_io_group_name = name; }
    void set_x4_location(e_VRL_X4_LOCATION location) { m_x4_location = location; }
    e_VRL_X4_LOCATION get_x4_location() const;
    bool is_initialized() const { return !m_io_group_name.empty() && LEVEL::is_initialized(); }

    // By the IO's sub-block name: a prefix that the four share, and the IO's place.
    const X1_MAP* get_x1_translator_map() const { return &m_x1_translators; }
    const VRL_TRANSLATOR_JW_X1_IOEREG* get_x1_translator(int index) const;

    void configure();
    void configure_ports();

private:
    static bool get_x1_bcm_hier_name(std::string_view io_subblock_name, std::string& bcm_hier_name, int& x1_location);
    void init_translators();
    VRL_TRANSLATOR_JW_X1_IOEREG& get_or_place_x1(const std::string& io_subblock_name);

    X1_MAP m_x1_translators;
    std::string m_io_group_name;
    e_VRL_X4_LOCATION m_x4_location = VRL_X4_LOCATION_NONE;
};
