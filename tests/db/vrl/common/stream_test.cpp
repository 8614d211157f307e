/*
 * Checks the text that messages, the debug stream and the object printers produce, as a
 * MESSAGE_LOG records it. The stream gathers characters and posts a line at each newline, so
 * output must end in one before the log is read. The print helper does that for the printers and
 * joins the lines into one string to compare.
 */
#include <fmt/format.h>

#include "db/vrl/common/vrl_msg.h"
#include "db/vrl/common/vrl_printers.h"
#include "platform/catalog/blocks/pcie_catalog.h"
#include "platform/netlist/cdb_atom_generic.h"
#include "tests/support/test_support.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Messages, FillTheirPlacesAndDropTheirEnding) {
    const MESSAGE_LOG log;
    // The node's name looks like a place for an argument itself; it must come out unchanged, so
    // text that was filled in is not filled again.
    vrl_msg_illegal_oterm_error("a/%2!s!", "result", 7)->post();
    vrl_msg_tcl_postfit()->post();
    // The index is shared by the process, so the suppression is undone below, or later tests would
    // miss the message. Of the three posts here, two leave a text.
    MSG_INDEX::get_default_index()->set_suppressed(VRL_TCL_POSTFIT, true);
    vrl_msg_tcl_postfit()->post();
    MSG_INDEX::get_default_index()->set_suppressed(VRL_TCL_POSTFIT, false);

    EXPECT_THAT(log.texts(),
                ElementsAre("Node \"a/%2!s!\" uses output port result[7], but this port is illegal for its mode",
                            "Running post-fit logical-to-physical operations."));
    EXPECT_EQ(log.records()[0].id, 145001);
    EXPECT_EQ(log.records()[0].type, MSG_POST_ERROR);
    EXPECT_EQ(MSG_INDEX::get_default_index()->get_post_type(11190), MSG_POST_INFO);
}

TEST(Stream, PostsIndentedLinesOnlyWhenEnabled) {
    const MESSAGE_LOG log;
    for (const bool enabled : {false, true}) {
        VRL_STREAM_DEBUG stream(enabled);
        EXPECT_NE(stream.is_a_null_sink(), enabled);
        {
            // Writes the opening brace and indents; its destructor writes the closing brace at the
            // outer level again.
            const VRL_STREAM_INDENT scope(stream);
            // The percent sign must survive, since the text is no format. The second newline posts
            // an empty line, without indentation.
            stream << "%s " << -1 << ' ' << 4294967295U << "\n\n";
        }
        // Without a newline this is not posted, even when the stream is destroyed.
        stream << "never finished";
    }
    EXPECT_THAT(log.texts(), ElementsAre("{", "  %s -1 4294967295", "", "}"));
    EXPECT_EQ(log.records()[0].module, "VRL");
}

TEST(Stream, CutsALongLineAndStopsOnImpossibleIndentation) {
    const MESSAGE_LOG log;
    VRL_STREAM_DEBUG stream(true);
    EXPECT_STOPS(stream.unindent(), "m_indent_level > 0");
    stream.indent();
    // A line holds 16383 characters: two spaces and 16381 of the x's. The other 3619 go on a
    // second line, which is indented afresh.
    stream << std::string(20000, 'x') << "\n";
    EXPECT_THAT(log.texts(), ElementsAre("  " + std::string(16381, 'x'), "  " + std::string(3619, 'x')));

    // The level is 1 already, and 8191 more make 8192. At two spaces each that is 16384 columns,
    // so the indentation alone no longer fits in a line.
    for (int level = 1; level < 8192; ++level) {
        stream.indent();
    }
    EXPECT_STOPS(stream << 'x', "m_current_size < VRL_DEBUG_STREAM_BUFFER_SIZE-1");
}

// Callers name T where it cannot be deduced, as for nullptr or for a builder that must first
// convert to an atom's pointer.
template <typename T>
std::string print(const T* object) {
    const MESSAGE_LOG log;
    VRL_STREAM_DEBUG stream(true);
    stream << object << "\n";
    return fmt::to_string(fmt::join(log.texts(), "\n"));
}

TEST(Printers, NameNullPointersAndTerminals) {
    DESIGN_BUILDER design(DEV_FAMILY_JOWELLV);
    const ATOM_BUILDER ff = design.atom(CDB_ATOM_FF);
    EXPECT_EQ(print(&ff.input(DB_IPORT_D)) + print(&ff.output(DB_OPORT_Q)), "SOME_ITERM_PTRSOME_OTERM_PTR");
    EXPECT_EQ(print<CDB_ATOM_ITERM>(nullptr), "CDB_ATOM_ITERM NULL PTR");
    // These two printers end their line themselves, so the newline added by print posts an empty
    // one, which shows as the trailing newline. The terminal's printer above does not.
    EXPECT_EQ(print<CDB_ATOM_NODE>(nullptr), "ATOM NULL PTR\n");
    EXPECT_EQ(print<VRL_BCM_CONTENT>(nullptr), "VRL_BCM_CONTENT NULL PTR\n");
}

TEST(Printers, ShowAnAtomsEnumeratedAttributes) {
    DESIGN_BUILDER design(DEV_FAMILY_JOWELLV);
    // Only port_type is set, yet lane_mask is printed too, with X4: attributes that nobody set are
    // listed as well.
    EXPECT_THAT(print<CDB_ATOM_NODE>(design.atom(CDB_ATOM_PCIE_HIP).set("port_type", "ROOT_PORT")),
                testing::StartsWith("atom\n{\n  atom id 1\n  params {\n"
                                    "    param HD_VEXPE2_HIP_TOP_PORT_TYPE\n      val ROOT_PORT\n"
                                    "    param HD_VEXPE2_HIP_TOP_LANE_MASK\n      val X4\n"));
}

TEST(Printers, ShowWhatTheTranslationSetAndThenThePorts) {
    const DESIGN_BUILDER design(DEV_FAMILY_JOWELLV);
    VRL_BCM_CONTENT content;
    auto* atom = content.add_bcm_atom(CDB_ATOM_GENERIC::create_node(WYS_TYPE_NAME("jowellv_bcm_hd_vexpe2_hip_top")));
    const DYN_ENUM rate("CGA_ENUM_DATA_ENUM::LANE_RATE");
    ASSERT_TRUE(atom->set_enum_data(rate, DYN_ENUM("CDB_LANE_RATE_ENUM::GEN1_GEN2")));
    // Setting the value does not mark it. The mark is what puts lane_rate under VRL PARAM, while
    // the unmarked port_type is listed as DEF PARAM.
    vrl_mark_attribute_set_by_vrl(atom, &content.m_attribute_was_set_by_vrl, CGA_ENUM_DATA_ENUM{rate.get_value()});

    EXPECT_THAT(print(&content), HasSubstr("    params {\n      VRL PARAM lane_rate -> GEN1_GEN2\n\n"
                                           "      DEF PARAM port_type -> NATIVE_ENDPOINT\n"));
    EXPECT_THAT(print(&content), testing::EndsWith("-> FALSE\n\n    }\n  }\n  VRL_MAPPING_DATA_NULL\n}\n"));

    // One call fills both directions, so the pair is printed in each map. Before it, the content
    // has no mapping data and prints the null text.
    content.set_mapping_data(std::make_unique<VRL_MAPPING_DATA>())
        ->set_logical_to_physical_mapping({1, DB_OPORT_Q, 0}, {2, DB_GENERIC_OUT, 3, "q"});
    EXPECT_THAT(print(&content), HasSubstr("  Logical to Physical Map\n  {\n"
                                           "    DB_INPUT type=O_Q bus=0 -> UNKNOWN_META bus=3\n  }\n"
                                           "  Physical to Logical Map\n  {\n"
                                           "    UNKNOWN_META bus=3 -> DB_INPUT type=O_Q bus=0\n  }\n"));

    content.m_mapping_data->set_logical_to_physical_mapping({1, DB_IPORT_CLK, 0}, {2, DB_IPORT_D, 5});
    EXPECT_THAT(print(&content), HasSubstr("    DB_INPUT type=I_CLK bus=0 -> DB_INPUT type=I_D bus=5\n"));
}

}  // namespace
