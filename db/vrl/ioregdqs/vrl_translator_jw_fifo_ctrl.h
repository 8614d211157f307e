// The LFIFO, which delays a read request by the read latency, and the two half-rate cells that may feed it.
#pragma once

#include "db/vrl/ioregdqs/vrl_translator_jw_ioregdqs_level.h"

class VRL_TRANSLATOR_JW_FIFO_CTRL : public VRL_IOREGDQS_LEVEL_OF<VRL_DQS_LEVEL::FIFO_CTRL> {
public:
    void configure();
    void configure_ports();

private:
    void configure_a_rb_aclr_en_fifoctrl(const CDB_ATOM_NODE* lfifo, const ioregdqs::ATOMS& hr_ddios);
    void configure_a_rb_phy_clk_inv_fifoctrl(const CDB_ATOM_NODE* lfifo, const ioregdqs::ATOMS& hr_ddios);
    void configure_a_rb_phy_clk_sel_fifoctrl(const CDB_ATOM_NODE* lfifo, const ioregdqs::ATOMS& hr_ddios);

    void map_ports() const;
    void map_read_enables(const CDB_ATOM_NODE* lfifo) const;
};
