// The output register of one IO: a DDIO cell or a flip-flop, two half-rate cells before it and a 2x register after.
#pragma once

#include "db/vrl/ioregdqs/vrl_translator_jw_ioregdqs_level.h"

class VRL_TRANSLATOR_JW_OREG : public VRL_IOREGDQS_LEVEL_OF<VRL_DQS_LEVEL::OREG> {
public:
    void configure();
    void configure_ports();

private:
    void configure_a_rb_sclr_cff_val();
    void configure_a_rb_dorsdr();
    void configure_a_rb_dout_sel();

    void map_ports() const;
    void map_ddio(const CDB_ATOM_NODE* ddio, const ioregdqs::IO_PORTS& io) const;
    bool map_half_rate_cells(const CDB_ATOM_NODE* ddio, const ioregdqs::IO_PORTS& io) const;
};
