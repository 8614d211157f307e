/*
 * Places a DQS group's atoms on named sites and wires them together. DQS_GROUP_BUILDER makes an
 * atom for a site, gives it the site's location and remembers it; finish wraps the remembered
 * atoms in one configuration. FULL_GROUP uses that builder to fill a group, passing signals from
 * one step to the next through its members. The steps must run from the shared clocks and controls
 * to the IOs, since each dereferences signals that earlier ones set.
 */
#include "tests/designs/dqs_designs.h"

#include <fmt/format.h>

#include "tests/designs/random_choice.h"

namespace {

// Gives an unnamed plan a name that depends on how many groups the device has; a plan with a name
// is returned as it is.
DEV_DQS_GROUP_PLAN with_name(DEV_DQS_GROUP_PLAN plan, const DESIGN& design) {
    if (plan.name.empty()) {
        // Numbering continues after the groups already present. With two of them and a
        // DQS_X4_GROUP_COUNT of 4, first is 8 and the name is ioregdqs_g08_g09_g10_g11.
        const int first = design.get_place_info().get_num_element(DEV_ELEMENT_DQS_GROUP) * DQS_X4_GROUP_COUNT;
        plan.name = fmt::format("ioregdqs_g{:02}_g{:02}_g{:02}_g{:02}", first, first + 1, first + 2, first + 3);
    }
    return plan;
}

// Chooses the atom type to create for a site's basic type. Three basic types are mapped by hand;
// for the others the cast relies on both enums giving them the same number.
CDB_ATOM_TYPE get_primitive(CDB_ATOM_BASIC_TYPE type) {
    switch (type) {
        case CDB_BASIC_DDIO_OUT: return CDB_ATOM_DDIO_OUT;
        case CDB_BASIC_VFIFO: return CDB_ATOM_VFIFO;
        case CDB_BASIC_LFIFO: return CDB_ATOM_LFIFO;
        default: return static_cast<CDB_ATOM_TYPE>(type);
    }
}

// Fills a group once, through place. It keeps references to the group builder and the generator,
// so both must outlive it.
class FULL_GROUP {
public:
    FULL_GROUP(DQS_GROUP_BUILDER& group, std::mt19937& random, DQS_FILL fill)
        : m_group(group), m_random(random), m_fill(fill) {}

    void place() {
        // The shared configuration comes first because the strobe and termination delays take
        // their control from it.
        m_config = &m_group.place("dqs.config").output(DB_OPORT_SETTING_OUT);
        place_clocks();
        place_read_control();
        place_strobe_path();
        place_termination();
        for (int io = 0; io < DQS_IO_COUNT; ++io) {
            place_io(DEV_DQS_GROUP::get_io_name(io));
        }
    }

private:
    using SIGNAL = CDB_ATOM_OTERM*;

    int64_t pick(unsigned count) { return pick_below(m_random, count); }

    // Each call takes the next site, dqs.clock0, dqs.clock1 and so on. The order of the calls in
    // place_clocks therefore decides which clock sits on which site.
    SIGNAL clock(CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE source, int64_t phase = 0) {
        return &m_group.place(fmt::format("dqs.clock{}", m_clock_count++))
                    .set(CGA_ENUM_PHYSICAL_CLOCK_SOURCE, source)
                    .set(CGA_INT_PHASE_SETTING, phase)
                    .output(DB_OPORT_CLOCK_OUT);
    }

    // One clock feeds both halves of the register and the output multiplexer, so the three pins
    // cannot drift apart.
    static ATOM_BUILDER clocked(const ATOM_BUILDER& ddio, SIGNAL clock) {
        return ddio.connect(DB_IPORT_CLOCK_HIGH, *clock)
            .connect(DB_IPORT_CLOCK_LOW, *clock)
            .connect(DB_IPORT_MUX_SEL, *clock);
    }

    ATOM_BUILDER ddio_out(const std::string& site, SIGNAL clock) { return clocked(m_group.place(site), clock); }

    // On the site, or outside the group, in no block, as a cell that takes the site's part.
    CDB_ATOM_OTERM& half_rate(const std::string& site, bool is_outside = false) {
        // An outside cell is made by the design rather than the group builder. It gets no location
        // and is not remembered, so finish leaves it out of the block; the site name is unused
        // then.
        const ATOM_BUILDER ddio = is_outside ? m_group.get_design().atom(CDB_ATOM_DDIO_OUT) : m_group.place(site);
        return clocked(ddio, m_hr_clock)
            .drive(DB_IPORT_DATA_HIGH)
            .drive(DB_IPORT_DATA_LOW)
            .tie_low(DB_IPORT_HR_BYPASS)
            .output(DB_OPORT_DATA_OUT);
    }

    CDB_ATOM_OTERM& delay(const std::string& site, CDB_ATOM_OTERM& data, SIGNAL config) {
        return m_group.place(site)
            .connect(DB_IPORT_D, data)
            .connect(DB_IPORT_DELAY_CTRL_IN, *config)
            .output(DB_OPORT_DATA_OUT);
    }

    // The 2x register and the delay chain that follow a full-rate register.
    CDB_ATOM_OTERM& retime(const std::string& site, const ATOM_BUILDER& ddio, SIGNAL config) {
        // The site names are derived from the register's own: "io.oreg" would lead to "io.oreg_2x"
        // and "io.oreg_delay". Both must exist in the group, or placing fails its check.
        const ATOM_BUILDER ff = m_group.place(site + "_2x")
                                    .connect(DB_IPORT_CLK, *m_2x_clock)
                                    .connect(DB_IPORT_D, ddio.output(DB_OPORT_DATA_OUT));
        return delay(site + "_delay", ff.output(DB_OPORT_Q), config);
    }

    void place_clocks() {
        m_dqs_clock = clock(CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE_VALUE_DQS);
        m_dq_clock = clock(CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE_VALUE_DQ);
        m_hr_clock = clock(CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE_VALUE_HR);
        m_2x_clock = clock(CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE_VALUE_DQS_2X);
        m_zero_phase_clock = clock(CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE_VALUE_POSTAMBLE_0P);
        // The phase is drawn from 0 to 3, while the clocks above keep the default phase 0.
        m_postamble_clock = clock(CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE_VALUE_POSTAMBLE, pick(4));
        // Placed for its own sake: the returned output is dropped and feeds nothing in the group.
        clock(CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE_VALUE_ADDR_CMD, pick(4));
    }

    // The strobe's enable comes from the VFIFO. Or, where the group has none, it comes from a half-rate cell outside
    // the group, which the postamble then finds through its connection; a cell on a site of the VFIFO's keeps the
    // postamble in use, and the core enables the FIFOs.
    void place_read_control() {
        if (m_fill.is_enable_cell_outside) {
            half_rate("dqs.vfifo_hr1");
            m_strobe_enable = &half_rate("dqs.vfifo_hr0", true);
            m_write_enable = &m_group.get_design().new_signal();
        } else {
            CDB_ATOM_OTERM& enable = half_rate("dqs.vfifo_hr0");
            CDB_ATOM_OTERM& increment = half_rate("dqs.vfifo_hr1");
            m_write_enable = &m_group.place("dqs.vfifo")
                                  .connect(DB_IPORT_QVLD_IN, enable)
                                  .connect(DB_IPORT_INC_WR_PTR, increment)
                                  .drive(DB_IPORT_RST_N)
                                  .output(DB_OPORT_QVLDREG);
            // With a VFIFO, one output serves twice: it enables the strobe path and the writes
            // into every IO's FIFO.
            m_strobe_enable = m_write_enable;
        }
        CDB_ATOM_OTERM& read = half_rate("dqs.lfifo_hr0");
        CDB_ATOM_OTERM& read_full = half_rate("dqs.lfifo_hr1");
        const ATOM_BUILDER lfifo = m_group.place("dqs.lfifo")
                                       .connect(DB_IPORT_RDATA_EN, read)
                                       .connect(DB_IPORT_RDATA_EN_FULL, read_full)
                                       .drive(DB_IPORT_LFIFO_RST_N)
                                       .set(CGA_INT_OCT_LFIFO_DELAY, pick(8));
        // The LFIFO's two outputs part ways here: one enables reads from the IO FIFOs, the other
        // goes to the termination register.
        m_read_enable = &lfifo.output(DB_OPORT_LFIFO_RDEN);
        m_oct_enable = &lfifo.output(DB_OPORT_OCT_LFIFO);
    }

    // Builds the chain from the enable to the delayed strobe. It needs the strobe enable from
    // place_read_control, and it must run before place_io, whose input registers and FIFOs are
    // clocked by m_strobe.
    void place_strobe_path() {
        CDB_ATOM_OTERM& enable = m_group.place("dqs.enable_ctrl")
                                     .connect(DB_IPORT_DQS_ENABLE_IN, *m_strobe_enable)
                                     .connect(DB_IPORT_ZERO_PHASE_CLK, *m_zero_phase_clock)
                                     .connect(DB_IPORT_POSTAMBLE_CLK, *m_postamble_clock)
                                     .output(DB_OPORT_DQS_ENABLE_OUT);
        // The enable is split into two separately delayed copies, one that opens the delay chain's
        // gate and one that closes it.
        CDB_ATOM_OTERM& gate = delay("dqs.gating_delay", enable, m_config);
        CDB_ATOM_OTERM& ungate = delay("dqs.ungating_delay", enable, m_config);
        m_group.place("dqs.sample").connect(DB_IPORT_CLK, gate);
        const ATOM_BUILDER chain = m_group.place("dqs.delay_chain")
                                       .connect(DB_IPORT_DQS_ENABLE, gate)
                                       .connect(DB_IPORT_DQS_DISABLE_N, ungate)
                                       .drive(DB_IPORT_DELAY_CTRL_IN, DQS_DELAY_CTRL_WIDTH)
                                       .set(CGA_INT_DQS_NETWORK_WIDTH, 18);
        m_strobe = &delay("dqs.bus_delay", chain.output(DB_OPORT_DQS_BUS_OUT), m_config);
    }

    void place_termination() {
        CDB_ATOM_OTERM& data = half_rate("dqs.oct_hr");
        const ATOM_BUILDER ddio = m_group.place("dqs.oct")
                                      .connect(DB_IPORT_CLK, *m_dqs_clock)
                                      .connect(DB_IPORT_OE, data)
                                      .connect(DB_IPORT_OCT_LFIFO_IN, *m_oct_enable);
        // The termination signal gets the same 2x register and delay as the IO outputs. Every
        // output buffer connects to the result, so this comes before the IOs.
        m_termination = &retime("dqs.oct", ddio, m_config);
    }

    // Only the strobe's pad holds the strobe's delay.
    void place_io(const std::string& io) {
        const ATOM_BUILDER pad =
            m_group.place(io + ".pad").set(CGA_UINT_T1_DELAY, pick(32)).set(CGA_UINT_T9_DELAY, pick(32));
        // Drawn for every IO, although one pad at most uses it. The random sequence, and with it
        // the rest of the group, thus does not depend on which IO holds the strobe.
        const int64_t strobe_delay = pick(32);
        if (io == DEV_DQS_GROUP::get_io_name(m_group.get_plan().dqs_io)) {
            pad.set(CGA_UINT_T7_DELAY, strobe_delay);
        }
        pad.set(CGA_UINT_T3_0_DELAY, pick(8));
        // Each IO has a configuration of its own, which controls its input, output and enable
        // delays; m_config is not used for them.
        const SIGNAL config = &m_group.place(io + ".config").output(DB_OPORT_SETTING_OUT);
        place_output(io, config);

        // The input path runs from the buffer through a delay to the register, which the strobe
        // clocks.
        CDB_ATOM_OTERM& input =
            delay(io + ".ireg_delay", m_group.place(io + ".ibuf").output(DB_OPORT_DATA_OUT), config);
        const ATOM_BUILDER ddio =
            m_group.place(io + ".ireg").connect(DB_IPORT_CLK, *m_strobe).connect(DB_IPORT_D, input);
        // The two select bits are tied to 1 and 0, so the choice of read clock is constant.
        const ATOM_BUILDER select =
            m_group.place(io + ".fifo_clock").tie_high({DB_IPORT_CLOCK_SEL, 0}).tie_low({DB_IPORT_CLOCK_SEL, 1});
        // Written on the strobe and read on the selected clock, so the FIFO carries the data from
        // one clock to the other.
        m_group.place(io + ".fifo")
            .connect(DB_IPORT_DIN_FIFO_RX, ddio.output(DB_OPORT_REG_OUT_LOW))
            .connect(DB_IPORT_WRITE_CLK, *m_strobe)
            .connect(DB_IPORT_READ_CLK, select.output(DB_OPORT_CLOCK_OUT))
            .connect(DB_IPORT_WRITE_ENABLE, *m_write_enable)
            .connect(DB_IPORT_READ_ENABLE, *m_read_enable);
    }

    void place_output(const std::string& io, SIGNAL config) {
        // Drawn once per IO and used for both the data register and the enable register, which
        // keeps the two on the same clock.
        const SIGNAL clock = pick(2) ? m_dq_clock : m_dqs_clock;
        // Only the cell for the high half can be outside the group; the one for the low half stays
        // on its site.
        CDB_ATOM_OTERM& high = half_rate(io + ".oreg_hr0", m_fill.are_output_cells_outside);
        CDB_ATOM_OTERM& low = half_rate(io + ".oreg_hr1");
        const ATOM_BUILDER data = ddio_out(io + ".oreg", clock)
                                      .connect(DB_IPORT_DATA_HIGH, high)
                                      .connect(DB_IPORT_DATA_LOW, low)
                                      .set(CGA_ENUM_DDIO_SYNC_MODE, pick(3));
        CDB_ATOM_OTERM& output = retime(io + ".oreg", data, config);

        // The enable takes a path parallel to the data: a half-rate cell, a full-rate register,
        // then the 2x register and the delay, ending at the same buffer.
        CDB_ATOM_OTERM& half_rate_enable = half_rate(io + ".ereg_hr");
        const ATOM_BUILDER enable =
            m_group.place(io + ".ereg").connect(DB_IPORT_CLK, *clock).connect(DB_IPORT_OE, half_rate_enable);
        CDB_ATOM_OTERM& output_enable = retime(io + ".ereg", enable, config);
        m_group.place(io + ".obuf")
            .connect(DB_IPORT_D, output)
            .connect(DB_IPORT_OE, output_enable)
            .connect(DB_IPORT_TERMINATION_CONTROL, *m_termination);
    }

    DQS_GROUP_BUILDER& m_group;
    std::mt19937& m_random;
    DQS_FILL m_fill;
    int m_clock_count = 0;
    // These pointers are null until the step that sets them has run, and the steps dereference
    // them without a test.
    SIGNAL m_config{}, m_strobe{}, m_termination{};
    SIGNAL m_dqs_clock{}, m_dq_clock{}, m_hr_clock{}, m_2x_clock{}, m_zero_phase_clock{}, m_postamble_clock{};
    SIGNAL m_strobe_enable{}, m_write_enable{}, m_read_enable{}, m_oct_enable{};
};

}  // namespace

// The name is completed before the group is made from the plan. This needs m_plan to be declared
// before m_group, since members are initialised in that order.
DQS_GROUP_BUILDER::DQS_GROUP_BUILDER(DESIGN_BUILDER& design, DEV_DQS_GROUP_PLAN plan)
    : m_design(design), m_plan(with_name(std::move(plan), design)), m_group(design.get_device(), m_plan) {}

ATOM_BUILDER DQS_GROUP_BUILDER::place(std::string_view site) {
    return place(site, get_primitive(get_site(site).basic_type));
}

ATOM_BUILDER DQS_GROUP_BUILDER::place(std::string_view site, CDB_ATOM_TYPE type) {
    // The atom's name joins the group's name and the site's with a bar, so atoms on the same site
    // of different groups stay apart.
    const ATOM_BUILDER atom = m_design.atom(type, fmt::format("{}|{}", m_plan.name, site));
    atom->set_location_index(get_site(site).gid);
    m_atoms.push_back(atom);
    return atom;
}

// Call this after the last place: the atom list is copied here, so atoms placed later would not be
// in the block.
VRL_CONFIG_JW_IOREGDQS* DQS_GROUP_BUILDER::finish() {
    return m_design.add_block(std::make_unique<VRL_CONFIG_JW_IOREGDQS>(m_design.name_block(m_atoms), m_plan.name));
}

DEV_DQS_SITE DQS_GROUP_BUILDER::get_site(std::string_view site) const {
    const std::optional<DEV_DQS_SITE> found = m_group.find_site(site);
    // An unknown site name is an internal error, so a mistyped or wrongly derived name stops at
    // once instead of leaving an atom unplaced.
    PLATFORM_CHECK(found, fmt::format("A DQS group has no site {}", site));
    return *found;
}

void fill_dqs_group(DQS_GROUP_BUILDER& group, std::mt19937& random, DQS_FILL fill) {
    FULL_GROUP(group, random, fill).place();
}

void add_dqs_block(DESIGN_BUILDER& design, std::mt19937& random) {
    add_dqs_block(design, random, {});
}

// The local builder can go away on return, because finish has handed the configuration to the
// design. Without that call the atoms would exist but belong to no block.
void add_dqs_block(DESIGN_BUILDER& design, std::mt19937& random, DQS_FILL fill) {
    DQS_GROUP_BUILDER group(design);
    fill_dqs_group(group, random, fill);
    group.finish();
}
