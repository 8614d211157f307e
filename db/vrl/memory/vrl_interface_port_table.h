// Where each port bit of the logical PHY and controller lands on the combined interface atom. A port without an entry
// is not brought out of the block.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "db/vrl/memory/vrl_memory_common.h"
#include "h/nuv_pair_sys.h"

// The name of a port of the interface atom, and a bit of it.
using VRL_INTERFACE_BIT = NUV_PAIR<std::string, int>;

// By logical port, then by its bit.
template <typename PORT>
using VRL_INTERFACE_PORT_TABLE = NUV_HASH<PORT, NUV_HASH<int, VRL_INTERFACE_BIT>>;
using VRL_INTERFACE_INPUT_TABLE = VRL_INTERFACE_PORT_TABLE<DB_INPUT_PORT_TYPE>;
using VRL_INTERFACE_OUTPUT_TABLE = VRL_INTERFACE_PORT_TABLE<DB_OUTPUT_PORT_TYPE>;

void vrl_fill_mem_phy_port_tables(VRL_MEMORY_FAMILY family, VRL_INTERFACE_INPUT_TABLE& inputs,
                                  VRL_INTERFACE_OUTPUT_TABLE& outputs);
void vrl_fill_hmc_port_tables(VRL_MEMORY_FAMILY family, VRL_INTERFACE_INPUT_TABLE& inputs,
                              VRL_INTERFACE_OUTPUT_TABLE& outputs);

// Bits `low` to `high` of a logical port, on consecutive bits of one interface port.
template <typename PORT>
struct VRL_INTERFACE_RUN {
    PORT port;
    int low;
    int high;
    const char* interface_port;
    int interface_low;
    VRL_MEMORY_FAMILY families = VRL_MEMORY_FAMILY::BOTH;
};

// Fills a table port by port. The order of insertion decides the order of the table's chains, and through that which
// logical bit a physical one is traced back to; so ports go in as they are given, and bits in one fixed order.
template <typename PORT>
class VRL_INTERFACE_TABLE_FILLER {
public:
    VRL_INTERFACE_TABLE_FILLER(VRL_INTERFACE_PORT_TABLE<PORT>& table, VRL_MEMORY_FAMILY family)
        : m_table(table), m_family(family) {}

    VRL_MEMORY_FAMILY get_family() const { return m_family; }

    // The bits of one port come together, in any order.
    void add_bit(PORT port, int bit, std::string_view interface_port, int interface_bit) {
        if (port != m_port) {
            finish();
            m_port = port;
        }
        m_bits.resize(std::max<size_t>(m_bits.size(), bit + 1));
        m_bits[bit] = VRL_INTERFACE_BIT{std::string(interface_port), interface_bit};
    }

    void add_runs(std::span<const VRL_INTERFACE_RUN<PORT>> runs) {
        for (const auto& run : runs) {
            if (!vrl_memory_rows::holds_for(run, m_family)) {
                continue;
            }
            for (int bit = run.low; bit <= run.high; ++bit) {
                add_bit(run.port, bit, run.interface_port, run.interface_low + bit - run.low);
            }
        }
    }

    // Enters the port that is still being gathered.
    void finish() {
        insert_by_numeral(0);
        m_bits.clear();
    }

private:
    static constexpr int RADIX = 10;

    // The bits whose numerals begin with the digits of `stem`, in the order of the texts "0]", "10]", "11]", "1]",
    // "2]": a numeral comes after the longer ones that begin with it.
    void insert_by_numeral(int stem) {
        const int end = std::min<int>((stem + 1) * RADIX, m_bits.size());
        for (int bit = stem * RADIX; bit < end; ++bit) {
            if (bit > 0) {
                insert_by_numeral(bit);
            }
            if (std::optional<VRL_INTERFACE_BIT>& target = m_bits[bit]) {
                m_table[m_port][bit] = std::move(*target);
            }
        }
    }

    VRL_INTERFACE_PORT_TABLE<PORT>& m_table;
    VRL_MEMORY_FAMILY m_family;
    PORT m_port{};
    std::vector<std::optional<VRL_INTERFACE_BIT>> m_bits;  // of m_port
};
