// The physical logic-array block of the KZ families: a typed atom, whose attributes go by id.
#pragma once

#include "platform/catalog/blocks/lab_catalog.h"
#include "platform/netlist/cdb_atom_factory.h"

class CDB_ATOM_KAZMERV_BCM_LA_LAB {
public:
    static std::unique_ptr<CDB_ATOM_NODE> create_node() {
        auto lab = CDB_ATOM_FACTORY::create_node(CDB_ATOM_KZ_BCM_LAB);
        lab->reserve_settings(LAB_NUM_ALES);  // a LUT mask each
        return lab;
    }
};
