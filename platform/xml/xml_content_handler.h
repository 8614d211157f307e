// The base of SAX handlers. It boils the events of Xerces-C down to three operations, and runs a parser that reads
// nothing but the text that it is given.
#pragma once

#include <string>
#include <string_view>

#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

// An attribute's value, in UTF-8.
using XML_BUFFER = std::string;

class XML_CONTENT_HANDLER : public xercesc::DefaultHandler {
public:
    // Handlers build trees, which are taken down by recursion.
    static constexpr int MAX_DEPTH = 256;

    // The parent may be null.
    explicit XML_CONTENT_HANDLER(XML_CONTENT_HANDLER* parent);

    // Delivers a document to this handler. A document type declaration is skipped, so no DTD is loaded and only the
    // predefined entities exist. A text that is malformed, or nested deeper than MAX_DEPTH, throws MSG_USER_ERROR
    // before the handler has seen any of it.
    void parse(std::string_view text);

    XML_CONTENT_HANDLER* get_parent() const { return m_parent; }
    // Null while no document is being read.
    xercesc::SAX2XMLReader* get_parser() const { return m_parser; }
    void set_parser(xercesc::SAX2XMLReader* parser) { m_parser = parser; }

    virtual void start_element(const XMLCh* name, const xercesc::Attributes& attributes) = 0;
    virtual void end_element(const XMLCh* name) = 0;
    virtual void character_data(const XMLCh* text, XMLSize_t length) = 0;

    void startElement(const XMLCh* /*uri*/, const XMLCh* /*local_name*/, const XMLCh* name,
                      const xercesc::Attributes& attributes) final {
        start_element(name, attributes);
    }
    void endElement(const XMLCh* /*uri*/, const XMLCh* /*local_name*/, const XMLCh* name) final { end_element(name); }
    void characters(const XMLCh* text, XMLSize_t length) final { character_data(text, length); }

protected:
    // Empty for an attribute that is missing.
    static XML_BUFFER get_attribute_value(const xercesc::Attributes& attributes, const XMLCh* name);

private:
    XML_CONTENT_HANDLER* m_parent;
    xercesc::SAX2XMLReader* m_parser = nullptr;
};

// A row of the table in which a module offers its handlers to one that reads a larger document. An empty row ends it.
struct XML_HANDLER_ENTRY {
    const XMLCh* element_name = nullptr;
    XML_CONTENT_HANDLER* (*factory)(XML_CONTENT_HANDLER* parent) = nullptr;
};
