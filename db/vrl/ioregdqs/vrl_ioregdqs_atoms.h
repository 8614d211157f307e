// How the levels of a DQS group find their logical atoms, and what they ask of those atoms' terminals.
#pragma once

#include "db/vrl/common/vrl_translator.h"
#include "platform/catalog/blocks/dqs_catalog.h"

// What must match besides an atom's basic type and the element of its site.
enum GET_ATOM_FLAG : int {
    GET_ATOM_MATCH_TYPE = 0,
    GET_ATOM_MATCH_PLACE_BLOCK = 1,
    GET_ATOM_MATCH_RELATIVE_INDEX = 2,
    GET_ATOM_MATCH_PLACE_BLOCK_AND_RELATIVE_INDEX = 3,
};

namespace ioregdqs {

// The part that an atom plays within a level.
struct ATOM_ROLE {
    constexpr ATOM_ROLE in_block(int id) const {
        return {basic_type, element, id, relative_index, GET_ATOM_FLAG{flag | GET_ATOM_MATCH_PLACE_BLOCK}};
    }
    constexpr ATOM_ROLE at_index(int index) const {
        return {basic_type, element, place_block_id, index, GET_ATOM_FLAG{flag | GET_ATOM_MATCH_RELATIVE_INDEX}};
    }

    CDB_ATOM_BASIC_TYPE basic_type;
    DEV_ELEMENT_ENUM element;
    int place_block_id = 0;
    int relative_index = 0;
    GET_ATOM_FLAG flag = GET_ATOM_MATCH_TYPE;
};

// clang-format off
inline constexpr ATOM_ROLE PAD                 {CDB_BASIC_IO_PAD,           DEV_ELEMENT_IO_PAD};
inline constexpr ATOM_ROLE OUTPUT_BUFFER       {CDB_BASIC_IO_OBUF,          DEV_ELEMENT_IO_OBUF};
inline constexpr ATOM_ROLE OUTPUT_DDIO         {CDB_BASIC_DDIO_OUT,         DEV_ELEMENT_MP_DDIO_OUT};
inline constexpr ATOM_ROLE OUTPUT_FF           {CDB_BASIC_FF,               DEV_ELEMENT_MP_DDIO_OUT};
inline constexpr ATOM_ROLE OE_DDIO             {CDB_BASIC_DDIO_OE,          DEV_ELEMENT_MP_DDIO_OE};  // also of the OCT
inline constexpr ATOM_ROLE OE_FF               {CDB_BASIC_FF,               DEV_ELEMENT_MP_DDIO_OE};
inline constexpr ATOM_ROLE INPUT_DDIO          {CDB_BASIC_DDIO_IN,          DEV_ELEMENT_MP_DDIO_IN};
inline constexpr ATOM_ROLE INPUT_FF            {CDB_BASIC_FF,               DEV_ELEMENT_MP_DDIO_IN};
inline constexpr ATOM_ROLE FF_2X               {CDB_BASIC_FF,               DEV_ELEMENT_2X_FF};
inline constexpr ATOM_ROLE HR_DDIO             {CDB_BASIC_DDIO_OUT,         DEV_ELEMENT_HR_DDIO_OUT};
inline constexpr ATOM_ROLE READ_FIFO           {CDB_BASIC_IR_FIFO_USERDES,  DEV_ELEMENT_READ_FIFO};
inline constexpr ATOM_ROLE READ_CLOCK_SELECT   {CDB_BASIC_READ_FIFO_READ_CLOCK_SELECT, DEV_ELEMENT_READ_CLOCK_SELECT};
inline constexpr ATOM_ROLE CLK_PHASE_SELECT    {CDB_BASIC_CLK_PHASE_SELECT, DEV_ELEMENT_CLK_PHASE_SELECT};
inline constexpr ATOM_ROLE VFIFO               {CDB_BASIC_VFIFO,            DEV_ELEMENT_VFIFO};
inline constexpr ATOM_ROLE LFIFO               {CDB_BASIC_LFIFO,            DEV_ELEMENT_LFIFO};
inline constexpr ATOM_ROLE DQS_ENABLE_CTRL     {CDB_BASIC_DQS_ENABLE_CTRL,  DEV_ELEMENT_DQS_ENABLE_CTRL};
inline constexpr ATOM_ROLE DQS_DELAY_CHAIN_ATOM{CDB_BASIC_DQS_DELAY_CHAIN,  DEV_ELEMENT_DQS_DELAY_CHAIN};
inline constexpr ATOM_ROLE ANY_DELAY           {CDB_BASIC_DELAY_CHAIN,      DEV_ELEMENT_DELAY_CHAIN};

inline constexpr ATOM_ROLE HR_DDIO_LOW        = HR_DDIO.at_index(0);
inline constexpr ATOM_ROLE HR_DDIO_HIGH       = HR_DDIO.at_index(1);
inline constexpr ATOM_ROLE OUTPUT_HR_DDIO_0   = HR_DDIO_LOW.in_block(DYGR_PLACE_BLOCK_OREG_HR_DDIO);
inline constexpr ATOM_ROLE OUTPUT_HR_DDIO_1   = HR_DDIO_HIGH.in_block(DYGR_PLACE_BLOCK_OREG_HR_DDIO);
inline constexpr ATOM_ROLE T1_DELAY           = ANY_DELAY.in_block(DYGR_PLACE_BLOCK_T1_DELAY);
inline constexpr ATOM_ROLE T7_DELAY           = ANY_DELAY.in_block(DYGR_PLACE_BLOCK_T7_DELAY);
inline constexpr ATOM_ROLE T9_DELAY           = ANY_DELAY.in_block(DYGR_PLACE_BLOCK_T9_DELAY);
inline constexpr ATOM_ROLE T11_GATING_DELAY   = ANY_DELAY.in_block(DYGR_PLACE_BLOCK_T11_DELAY).at_index(0);
inline constexpr ATOM_ROLE T11_UNGATING_DELAY = ANY_DELAY.in_block(DYGR_PLACE_BLOCK_T11_DELAY).at_index(1);
// clang-format on

// Some atoms, less those that are absent.
class ATOMS {
public:
    template <typename... ATOM>
    explicit ATOMS(const ATOM*... atoms) {
        static_assert(sizeof...(atoms) <= CAPACITY);
        (add(atoms), ...);
    }

    const CDB_ATOM_NODE* const* begin() const { return m_atoms; }
    const CDB_ATOM_NODE* const* end() const { return m_atoms + m_size; }
    bool empty() const { return m_size == 0; }

private:
    static constexpr size_t CAPACITY = 5;

    void add(const CDB_ATOM_NODE* atom) {
        if (atom) {
            m_atoms[m_size++] = atom;
        }
    }

    const CDB_ATOM_NODE* m_atoms[CAPACITY] = {};
    size_t m_size = 0;
};

// Null also for an absent atom.
inline const CDB_ATOM_ITERM* input_of(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port, int bus = 0) {
    return atom ? atom->get_input_term_by_type(port, bus) : nullptr;
}

// Whether an active-low input is in use.
inline bool can_go_low(const CDB_ATOM_ITERM* iterm) {
    return vrl_is_iterm_connected(iterm) && !iterm->is_vcc();
}

// Null for an input that is not driven.
inline const CDB_ATOM_NODE* find_driver(const CDB_ATOM_ITERM* iterm) {
    return cdb_is_driven(iterm) ? iterm->get_source()->get_my_node() : nullptr;
}

// Stops with the text unless the input is driven.
inline const CDB_ATOM_NODE* get_driver(const CDB_ATOM_ITERM* iterm, const char* error_text) {
    VRL_CHECK(cdb_is_driven(iterm), error_text);
    return find_driver(iterm);
}

// For the port mappings, a dangling bypass input counts as active. The scan chain takes it for inactive.
inline bool is_hr_ddio_bypassed(const CDB_ATOM_NODE* hr_ddio) {
    const CDB_ATOM_ITERM* bypass = input_of(hr_ddio, DB_IPORT_HR_BYPASS);
    return bypass && !bypass->is_gnd();
}

inline bool is_of_type(const CDB_ATOM_NODE* atom, CDB_ATOM_TYPE type) {
    return atom && atom->get_type() == type;
}

inline bool is_any_delay_chain(const CDB_ATOM_NODE* atom) {
    return atom && (atom->is_delay_chain() || atom->is_dqs_delay_chain());
}

// The input that clocks a DDIO output: clock high where that is driven, else the plain clock.
inline const CDB_ATOM_ITERM* get_ddio_out_clock(const CDB_ATOM_NODE* ddio, const char* error_text) {
    const CDB_ATOM_ITERM* clock_high = input_of(ddio, DB_IPORT_CLOCK_HIGH);
    const CDB_ATOM_ITERM* clock = cdb_is_driven(clock_high) ? clock_high : input_of(ddio, DB_IPORT_CLK);
    VRL_CHECK(cdb_is_driven(clock), error_text);
    return clock;
}

constexpr bool is_lvds_mode(CDB_A_RB_FIFO_MODE mode) {
    return mode >= CDB_A_RB_FIFO_MODE_BITSLIP_MODE;
}

// The half-rate DDIO, if there is one, through which an input of the VFIFO or the LFIFO is fed.
struct HR_FEED {
    // A DDIO output that is not the low cell of the pair is taken for the high one.
    HR_FEED(const CDB_ATOM_ITERM* input, const CDB_ATOM_NODE* low, const CDB_ATOM_NODE* high) {
        if (const CDB_ATOM_NODE* driver = find_driver(input); is_of_type(driver, CDB_ATOM_DDIO_OUT)) {
            is_low = driver == low;
            ddio = is_low ? low : high;
            VRL_CHECK(ddio, "hr_ddio_atom != NULL");
            is_bypassed = is_hr_ddio_bypassed(ddio);
        }
    }

    bool is_in_use() const { return ddio && !is_bypassed; }

    const CDB_ATOM_NODE* ddio = nullptr;
    bool is_low = false;
    bool is_bypassed = false;
};

// Which kind of configuration atom may work a setting at run time.
enum class SIDE { IO, DQS };

inline void check_config_driver(const CDB_ATOM_NODE* driving_atom, SIDE side) {
    if (side == SIDE::IO) {
        VRL_ASSERT(driving_atom->is_io_config());
    } else {
        VRL_ASSERT(driving_atom->is_dqs_config());
    }
}

inline const CDB_ATOM_NODE* get_delay_controller(const CDB_ATOM_NODE* delay_chain) {
    return get_driver(input_of(delay_chain, DB_IPORT_DELAY_CTRL_IN),
                      "delay_ctrl_in_iterm != NULL && !delay_ctrl_in_iterm->is_vcc_or_gnd() && "
                      "::cdb_is_connected(delay_ctrl_in_iterm)");
}

// A fixed delay has no atom, so one that is in the netlist must be under run-time control.
inline void check_delay_control(const CDB_ATOM_NODE* delay_chain, SIDE side) {
    check_config_driver(get_delay_controller(delay_chain), side);
}

}  // namespace ioregdqs
