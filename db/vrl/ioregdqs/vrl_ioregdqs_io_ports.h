// The ports on the top of the block that belong to one IO. Most are named by a stem and the IO's location.
#pragma once

#include "db/vrl/ioregdqs/vrl_translator_jw_x4_ioereg.h"

namespace ioregdqs {

// The ports that it gives must not outlive it.
class IO_PORTS {
public:
    // Of the IO to which one of the register levels belongs.
    explicit IO_PORTS(const VRL_DQS_LEVEL& level)
        : x4_location(level.get_ancestor<VRL_TRANSLATOR_JW_X4_IOEREG>().get_x4_location()),
          x1_location(level.get_ancestor<VRL_TRANSLATOR_JW_X1_IOEREG>().get_x1_location()),
          m_ioereg(level.get_ancestor<VRL_TRANSLATOR_JW_IOEREG>()),
          m_location(get_location(x1_location, false)),
          m_partner_location(get_location(x1_location ^ 1, false)),
          m_enable_location(get_location(x1_location, true)) {}

    SCHEMATIC_PORT operator()(std::string_view stem) const { return top(stem, m_location); }
    // The other IO of the differential pair.
    SCHEMATIC_PORT of_partner(std::string_view stem) const { return top(stem, m_partner_location); }
    SCHEMATIC_PORT enable_buffer() const { return top("ioreg_buf_", m_enable_location); }

    SCHEMATIC_PORT hr_clock() const {
        return m_ioereg.get_clock_setting("a_rb_hr_clk_sel") == "SEL_HR_CLK" ? CLOCK_HR : (*this)("clk_out1_");
    }

    SCHEMATIC_PORT fr_clock() const {
        const std::string_view select = m_ioereg.get_clock_setting("a_rb_fr_clk_sel");
        if (select == "SEL_ADDR_CLK" || select == "SEL_DQS_CLK") {
            return CLOCK_DQS;
        }
        return select == "SEL_DQ_CLK" ? CLOCK_DQ : (*this)("clk_out0_");
    }

    SCHEMATIC_PORT write_clock() const {
        return m_ioereg.get_clock_setting("a_rb_fifo_wclk_sel") == "IR_SEL_DQS_BUS" ? DQS_IN : (*this)("clk_in0_");
    }

    const e_VRL_X4_LOCATION x4_location;
    const int x1_location;

private:
    std::string get_location(int place, bool plus_four) const {
        return VRL_TRANSLATOR_JW_X1_IOEREG::get_io_location_name(x4_location, place, plus_four);
    }

    const VRL_TRANSLATOR_JW_IOEREG& m_ioereg;
    std::string m_location;
    std::string m_partner_location;
    std::string m_enable_location;
};

}  // namespace ioregdqs
