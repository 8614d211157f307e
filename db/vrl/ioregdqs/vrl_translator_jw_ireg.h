// The input register of one IO: a DDIO cell or a flip-flop, and the read FIFO, which in an LVDS interface serves as
// the IO's bit slip, deserializer or serializer instead.
#pragma once

#include "db/vrl/ioregdqs/vrl_translator_jw_ioregdqs_level.h"

class VRL_TRANSLATOR_JW_IREG_FIFO_USERDES : public VRL_IOREGDQS_LEVEL_OF<VRL_DQS_LEVEL::IREG_FIFO_USERDES> {
public:
    // The bit slip's rollover. An IO without a read FIFO takes the least.
    static constexpr unsigned LEAST_BSLIPCFG = 1;
    static constexpr unsigned GREATEST_BSLIPCFG = 11;

    void configure_a_rb_bslipcfg();
};

class VRL_TRANSLATOR_JW_IREG : public VRL_IOREGDQS_LEVEL_OF<VRL_DQS_LEVEL::IREG> {
public:
    void configure();
    void configure_ports();

private:
    void init_translators();
    void configure_data_selects();
    void check_bitslip_feeds_deserializer(const CDB_ATOM_NODE* fifo) const;
    void configure_a_rb_sclr_vlu();
    void configure_a_rb_lvds_fclk_txout();
    void configure_a_rb_test_dpa() { set_param("a_rb_test_dpa", "TEST_DPA_DIS"); }

    void map_ports() const;
    void map_fifo(const CDB_ATOM_NODE* fifo, const ioregdqs::IO_PORTS& io) const;
    void map_memory_fifo(const CDB_ATOM_NODE* fifo, int width, const ioregdqs::IO_PORTS& io) const;
    void map_lvds_fifo(const CDB_ATOM_NODE* fifo, const ioregdqs::IO_PORTS& io) const;
    void map_serdes_registers(const CDB_ATOM_NODE* fifo, DB_BURIED_PORT_TYPE parallel_side,
                              std::string_view stem) const;
    ioregdqs::SCHEMATIC_PORT get_read_clock(CDB_A_RB_FIFO_MODE mode, const ioregdqs::IO_PORTS& io) const;

    VRL_TRANSLATOR_JW_IREG_FIFO_USERDES m_ireg_fifo_userdes;
};
