// Makes the physical atom of one DSP block and sets its attributes from the logical MAC atom. The two families take
// the same steps, over tables of their own.
#pragma once

#include <limits>
#include <memory>

#include "db/vrl/dsp/vrl_atom_dsp_register_info.h"
#include "h/vrl_bcm_sys.h"
#include "platform/netlist/cga_interface.h"

// The modes whose block may add the adder chain of the block before it.
inline constexpr CDB_MAC_MODE_ENUM VRL_DSP_CHAINADDER_MODES[] = {
    CDB_MAC_MODE_18X18_SUM,       CDB_MAC_MODE_18X18_SYSTOLIC, CDB_MAC_MODE_18X18_CHAIN,
    CDB_MAC_MODE_18X18_CHAIN_ALT, CDB_MAC_MODE_27X27,
};

// False for an absent or dangling terminal. A constant is made by inverting the port's reference level, or not.
bool vrl_dsp_is_port_inverted(const CDB_ATOM_NODE* logical, const CDB_ATOM_ITERM* iterm, DB_INPUT_PORT_TYPE type);

struct VRL_DSP_FAMILY_TABLES {
    struct DATA_PORT {
        DB_INPUT_PORT_TYPE port;
        int width;
    };

    // What the inverter of a control input is set to when the atom has no such terminal.
    enum WHEN_ABSENT { INVERT, DO_NOT_INVERT, LEAVE_UNSET };

    struct CONTROL_INVERTER {
        DB_INPUT_PORT_TYPE port;  // the usual one: see VRL_DSP_MODE::get_control_port
        int bus;
        WHEN_ABSENT when_absent;
        CGA_ENUM_DATA_ENUM attribute;
    };

    struct BYPASS {
        KZ_DSP_REGISTER_BYPASS bypass;
        CGA_ENUM_DATA_ENUM attribute;
    };

    struct CLK_SELECT {
        KZ_DSP_REGISTER_BANK bank;
        CGA_ENUM_DATA_ENUM attribute;
    };

    CDB_ATOM_TYPE atom_type;
    DEV_FAMILY_ENUM family;
    int data_inverter_count;
    int (*get_data_leim_index)(const CDB_ATOM_ITERM& iterm, const VRL_DSP_MODE& mode);
    std::span<const DATA_PORT> data_ports;
    std::span<const CONTROL_INVERTER> own_control_inverters;  // beside those that both families have
    std::span<const BYPASS> bypasses;
    std::span<const CLK_SELECT> clk_selects;
};

class VRL_DSP_PARAM_TRANSLATOR {
public:
    virtual ~VRL_DSP_PARAM_TRANSLATOR() = default;

    // 1 or 0.
    static int is_18X18_style(CDB_MAC_MODE_ENUM mode);
    static int is_27X27_style(CDB_MAC_MODE_ENUM mode);

    // The load constant fills six bits of the block.
    static constexpr unsigned LOAD_CONST_BITS = 6;
    static constexpr unsigned GREATEST_LOAD_CONST_VALUE = (1U << LOAD_CONST_BITS) - 1;
    // What a family's `find_sub_location_count` gives for a mode whose atom may be any block of a row.
    static constexpr int ANY_SUB_LOCATION = std::numeric_limits<int>::max();

protected:
    // The block in hand.
    struct BLOCK {
        const CDB_ATOM_NODE* logical;
        CDB_ATOM_NODE* physical;
        VRL_DSP_MODE mode;
    };

    static constexpr const char* ILLEGAL_STATE = "Illegal MAC atom state";
    static constexpr const char* FAILED_ACCESS = "cga_status";
    static constexpr const char* INVALID_MODE = "invalid DSP mode on logical atom";

    explicit VRL_DSP_PARAM_TRANSLATOR(const VRL_DSP_FAMILY_TABLES& tables);

    // The attributes that are recorded go into the table, if there is one.
    std::unique_ptr<CDB_ATOM_NODE> translate(const CDB_ATOM_NODE* logical, VRL_SET_BY_VRL_TABLE* set_by_vrl_table);

    // The value of the mode attribute. Stops for a mode or sub-location that the family does not have.
    virtual int get_mode_value(const VRL_DSP_MODE& mode) const = 0;
    virtual void translate_accumulator_parameters(const BLOCK& block);
    virtual void explain_failed_clk_select(CDB_MAC_CLK_ENUM /*clock*/) const {}

    static bool read_bool(const CDB_ATOM_NODE* atom, CGA_BOOL_DATA_ENUM id, const char* failure = ILLEGAL_STATE);
    void set_and_record(const BLOCK& block, CGA_ENUM_DATA_ENUM attribute, int value);

    static inline CGA_INTERFACE* m_cga_interface = nullptr;

private:
    using REGISTERS = VRL_ATOM_DSP_REGISTER_INFO_BODY;

    void translate_mode_parameter(const BLOCK& block);
    void translate_signed_parameters(const BLOCK& block);
    void translate_coef_parameters(const BLOCK& block);
    void translate_inverter_parameters(const BLOCK& block);
    void translate_data_port_inverter_parameters(const BLOCK& block);
    void translate_lsim_port_inverter_parameters(const BLOCK& block);
    void translate_preadder_parameters(const BLOCK& block);
    void translate_systolic_register_parameter(const BLOCK& block);
    void translate_register_bypass_parameters(const BLOCK& block, const REGISTERS& registers);
    void translate_register_clk_select_parameters(const BLOCK& block, const REGISTERS& registers);
    void translate_clkmux_parameters(const BLOCK& block);
    void translate_clkena_mux_parameters(const BLOCK& block);
    void translate_chaining_parameters(const BLOCK& block);
    void translate_cascade_delay_parameters(const BLOCK& block);
    static void do_chainadder_legality_check(const BLOCK& block);

    static CDB_MAC_OP_SRC_ENUM read_source(const CDB_ATOM_NODE* atom, CGA_ENUM_DATA_ENUM id);
    static int read_int(const CDB_ATOM_NODE* atom, CGA_INT_DATA_ENUM id);
    static unsigned read_uint(const CDB_ATOM_NODE* atom, CGA_UINT_DATA_ENUM id);
    static void set(const BLOCK& block, CGA_ENUM_DATA_ENUM attribute, int value);
    // The block holds each of its bit vectors complemented.
    static void set_complement(const BLOCK& block, CGA_BITVEC_DATA_ENUM attribute, const NUV_BOOL_VECTOR& bits);
    void record(const BLOCK& block, CGA_ENUM_DATA_ENUM attribute);

    const VRL_DSP_FAMILY_TABLES& m_tables;
    VRL_SET_BY_VRL_TABLE* m_set_by_vrl_table = nullptr;
    CUT_MAC_UNIFIED_UTIL m_mac_util;
};
