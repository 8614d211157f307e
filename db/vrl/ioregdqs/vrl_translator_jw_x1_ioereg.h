// One IO of a DQS group: its register block and its delay chains.
#pragma once

#include "db/vrl/ioregdqs/vrl_translator_jw_delay_chains.h"
#include "db/vrl/ioregdqs/vrl_translator_jw_ioereg.h"

enum e_VRL_X4_LOCATION : int {
    VRL_X4_LOCATION_NONE = -1,
    VRL_X4_LOCATION_A,
    VRL_X4_LOCATION_B,
    VRL_X4_LOCATION_C,
    VRL_X4_LOCATION_D,
};

class VRL_TRANSLATOR_JW_X1_IOEREG : public VRL_IOREGDQS_LEVEL_OF<VRL_DQS_LEVEL::X1_IOEREG> {
public:
    // "a_0" to "d_3". The output enables are numbered after the outputs, "a_4" to "d_7".
    static std::string get_io_location_name(e_VRL_X4_LOCATION x4_location, int x1_location, bool plus_four);

    void set_io_name(const std::string& name) { m_io_name = name; }
    void set_x1_location(int location) { m_x1_location = location; }
    int get_x1_location() const;
    bool is_initialized() const { return !m_io_name.empty() && LEVEL::is_initialized(); }
    const VRL_TRANSLATOR_JW_IOEREG* get_ioereg_translator() const { return &m_ioereg; }

    void configure();
    void configure_ports();

private:
    void init_translators();
    void configure_a_rb_t1t3_byp();

    std::string m_io_name;
    VRL_TRANSLATOR_JW_IOEREG m_ioereg;
    VRL_TRANSLATOR_JW_IO_DELAY_CHAINS m_io_delay_chains;
    int m_x1_location = -1;
};
