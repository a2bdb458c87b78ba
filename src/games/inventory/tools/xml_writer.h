// A form that builds a flat XML document element by element, previews it and saves it below the data folder.
#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace korvanth {

class InputField;
class Text;

class TEST_XMLWriter : public Component {
public:
    struct KeyAndValue {
        std::string key;
        std::string value;

        bool IsAllNullOrEmpty() const { return key.empty() && value.empty(); }
    };

    struct Node {
        std::string name;
        std::vector<KeyAndValue> attributes;
        /// Child elements: their names and texts.
        std::vector<KeyAndValue> contents;
    };

    Ref<InputField> fileNameField, rootElementField, nodeNameField;
    Ref<InputField> attributeNameField, attributeValueField, contentNameField, contentField;
    Ref<Text> preview, savePath;
    Ref<Object> messageBoxObj;
    Ref<Text> mesBoxTitle, mesBoxText;

    void describe(Schema& schema) override;
    void start() override;
    void update() override;

    // Each copies its field's text.
    void SetFileName();
    void SetRootElementName();
    void SetNodeName();
    void SetAttributeName();
    void SetAttributeValue();
    void SetContentName();
    void SetContentValue();

    // Each shows the error box, and does nothing else, when a name is missing or not allowed.
    void AddAttribute();
    void AddContent();
    void AddNode();
    void Save();

    bool HasError(bool checkAttribute) const;
    /// The name of the first empty field.
    std::string GetFirstError(bool checkAttribute) const;
    void MessageBox(const std::string& title, const std::string& text, bool shown);
    void ActiveTrigger(const Ref<Object>& target);
    void Quit();
    void Preview();
    void CheckFile() const;

private:
    /// The node being edited, with the attribute and the content being edited if they have names.
    Node draft() const;
    /// The first name of file, element or attribute that may not be used.
    std::optional<std::string> firstBadName() const;
    std::string document() const;
    /// Shows the error box if there is a reason, and says whether there was.
    bool refuses(bool checkAttribute);
    void complain(std::string_view subject, std::string_view complaint);

    std::string fileName_;
    std::string rootElementName_;
    std::vector<Node> nodes_;
    Node currentNode_;
    KeyAndValue currentAttribute_;
    KeyAndValue currentContent_;
    /// The path and the text of the preview file that was written last.
    KeyAndValue previewed_;
};

} // namespace korvanth
