#include "db/vrl/ioregdqs/vrl_translator_jw_x1_ioereg.h"

#include "db/vrl/ioregdqs/vrl_translator_jw_x4_ioereg.h"

using namespace ioregdqs;

namespace {

constexpr std::string_view IO_LINE = "//------X1 IO : ";

}  // namespace

std::string VRL_TRANSLATOR_JW_X1_IOEREG::get_io_location_name(e_VRL_X4_LOCATION x4_location, int x1_location,
                                                              bool plus_four) {
    const char letter = VRL_TRANSLATOR_JW_X4_IOEREG::get_x4_location_letter(x4_location);
    VRL_CHECK(x1_location >= 0 && x1_location < DQS_IOS_PER_X4_GROUP, "Invalid X1 location");
    return {letter, '_', static_cast<char>('0' + x1_location + (plus_four ? DQS_IOS_PER_X4_GROUP : 0))};
}

int VRL_TRANSLATOR_JW_X1_IOEREG::get_x1_location() const {
    VRL_ASSERT(this->is_initialized());
    return m_x1_location;
}

void VRL_TRANSLATOR_JW_X1_IOEREG::configure() {
    init_translators();
    to_message_dump_file("//------IOEREG X1 START");
    to_message_dump_file(IO_LINE, m_io_name);
    m_ioereg.configure();
    m_io_delay_chains.configure();
    configure_a_rb_t1t3_byp();
    to_message_dump_file("//------IOEREG X1 END");
}

void VRL_TRANSLATOR_JW_X1_IOEREG::configure_ports() {
    to_message_dump_file("//------IOEREG X1 START PORTS");
    to_message_dump_file(IO_LINE, m_io_name);
    m_ioereg.configure_ports();
    to_message_dump_file("//------IOEREG X1 END PORTS");
}

void VRL_TRANSLATOR_JW_X1_IOEREG::init_translators() {
    place_child(m_ioereg, "x1");
    place_child(m_io_delay_chains, "x0");
    share_atoms_with(m_ioereg);
}

void VRL_TRANSLATOR_JW_X1_IOEREG::configure_a_rb_t1t3_byp() {
    if (const CDB_ATOM_NODE* fifo = get_atom(READ_FIFO)) {
        set_param("a_rb_t1t3_byp", is_lvds_mode(get_fifo_mode(fifo)) ? "T1T3_BYP_EN" : "T1T3_BYP_DS");
    }
    set_default("a_rb_t1t3_byp", "T1T3_BYP_DS");
}
