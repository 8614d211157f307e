#include "db/vrl/ioregdqs/vrl_translator_jw_x4_ioereg.h"

#include "platform/device/dev_die.h"

namespace {

constexpr std::string_view GROUP_LINE = "//------------X4 IO Group : ";

}  // namespace

e_VRL_X4_LOCATION vrl_find_x4_location(std::string_view bcm_hier_name) {
    const auto* const found = std::ranges::find(VRL_X4_BCM_NAMES, bcm_hier_name);
    return found == std::end(VRL_X4_BCM_NAMES) ? VRL_X4_LOCATION_NONE
                                               : static_cast<e_VRL_X4_LOCATION>(found - VRL_X4_BCM_NAMES);
}

char VRL_TRANSLATOR_JW_X4_IOEREG::get_x4_location_letter(e_VRL_X4_LOCATION location) {
    VRL_CHECK(location >= VRL_X4_LOCATION_A && location <= VRL_X4_LOCATION_D, "Invalid X4 location");
    return static_cast<char>('a' + location);
}

e_VRL_X4_LOCATION VRL_TRANSLATOR_JW_X4_IOEREG::get_x4_location() const {
    VRL_ASSERT(this->is_initialized());
    return m_x4_location;
}

const VRL_TRANSLATOR_JW_X1_IOEREG* VRL_TRANSLATOR_JW_X4_IOEREG::get_x1_translator(int index) const {
    VRL_ASSERT(index >= 0 && index <= 3);
    for (const auto& [name, x1] : m_x1_translators) {
        if (x1.get_x1_location() == index) {
            return &x1;
        }
    }
    VRL_FAIL("x1_translator_result != NULL");
}

void VRL_TRANSLATOR_JW_X4_IOEREG::configure() {
    init_translators();
    to_message_dump_file("//------------IOEREG X4 START");
    to_message_dump_file(GROUP_LINE, m_io_group_name);
    for (auto& [name, x1] : m_x1_translators) {
        x1.configure();
    }
    to_message_dump_file("//------------IOEREG X4 END");
}

void VRL_TRANSLATOR_JW_X4_IOEREG::configure_ports() {
    to_message_dump_file("//------------IOEREG X4 START PORTS");
    to_message_dump_file(GROUP_LINE, m_io_group_name);
    for (auto& [name, x1] : m_x1_translators) {
        x1.configure_ports();
    }
    to_message_dump_file("//------------IOEREG X4 END PORTS");
}

bool VRL_TRANSLATOR_JW_X4_IOEREG::get_x1_bcm_hier_name(std::string_view io_subblock_name, std::string& bcm_hier_name,
                                                       int& x1_location) {
    const int place = io_subblock_name.empty() ? -1 : io_subblock_name.back() - '0';
    if (place < 0 || place >= DQS_IOS_PER_X4_GROUP) {
        return false;
    }
    bcm_hier_name = "xioereg_top_" + std::to_string(place) + "_";
    x1_location = place;
    return true;
}

void VRL_TRANSLATOR_JW_X4_IOEREG::init_translators() {
    std::string prefix;
    for (CDB_ATOM_NODE* atom : m_atoms) {
        const int gid = get_top_gid(atom);
        const DEV_ELEMENT_ENUM element_enum = get_element(gid);
        VRL_ASSERT(element_enum != DEV_ELEMENT_INVALID);
        VRL_ASSERT(element_enum == DEV_ELEMENT_IO);
        const std::string name = m_dev_die_info->get_location_name(gid, DEV_NAME_IO_SUB_BLOCK);
        get_or_place_x1(name).add_atom(atom);
        if (prefix.empty()) {
            prefix = name.substr(0, name.size() - 1);
        }
    }
    for (int place = 0; place < DQS_IOS_PER_X4_GROUP; ++place) {
        get_or_place_x1((prefix.empty() ? "unknown_" : prefix) + std::to_string(place));
    }
    VRL_ASSERT(m_x1_translators.size() == 4);
}

VRL_TRANSLATOR_JW_X1_IOEREG& VRL_TRANSLATOR_JW_X4_IOEREG::get_or_place_x1(const std::string& io_subblock_name) {
    VRL_TRANSLATOR_JW_X1_IOEREG& x1 = m_x1_translators[io_subblock_name];
    if (!x1.is_initialized()) {
        std::string bcm_hier_name;
        int x1_location = -1;
        VRL_ASSERT(get_x1_bcm_hier_name(io_subblock_name, bcm_hier_name, x1_location));
        x1.set_io_name(io_subblock_name);
        x1.set_x1_location(x1_location);
        link_child(x1, bcm_hier_name);
    }
    return x1;
}
