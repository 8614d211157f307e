// The sites of one x16 DQS I/O group: sixteen IOs, "a0" to "d3", and the logic that they share, "dqs". A site is
// named by its owner and its role there, as in "b2.oreg" or "dqs.vfifo".
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/catalog/blocks/dqs_catalog.h"
#include "platform/device/dev_device.h"

struct DEV_DQS_GROUP_PLAN {
    // "ioregdqs" and the names of the four x4 IO groups, a to d, joined by "_".
    std::string name;
    int dqs_io = 0;  // the IO whose pad carries the strobe
    // What an IO's sub-block name has in front of "a0" to "d3".
    std::string io_name_prefix = "io_";
};

struct DEV_DQS_SITE {
    bool accepts(CDB_ATOM_BASIC_TYPE type) const { return type == basic_type || (takes_ff && type == CDB_BASIC_FF); }

    int gid;
    CDB_ATOM_BASIC_TYPE basic_type;
    bool takes_ff;
};

class DEV_DQS_GROUP {
public:
    // Why no group of this name can be stamped onto the device; empty when one can.
    static std::string check_name(const DEV_DEVICE& device, std::string_view name);
    // "a0" is 0 and "d3" is 15.
    static std::optional<int> find_io(std::string_view io_name);
    static std::string get_io_name(int io);
    static std::vector<std::string> get_site_names();

    // Stamps the group's sites and pads onto the device.
    DEV_DQS_GROUP(DEV_DEVICE& device, const DEV_DQS_GROUP_PLAN& plan);

    std::optional<DEV_DQS_SITE> find_site(std::string_view name) const;

private:
    // Global ids, in the order of the layout's rows.
    std::vector<int> m_dqs_sites;
    std::array<std::vector<int>, DQS_IO_COUNT> m_io_sites;
};
