/*
 * Compiles scenes and templates from YAML text and compares the JSON that comes out, or the error.
 * FindTemplate and FindModel stand in for the files that a scene refers to. Expected results are
 * mostly written as YAML too and passed through CompileData, so the two sides are compared as text
 * and the order of keys matters.
 */
#include <gmock/gmock.h>

#include "bake/frame/Json.h"
#include "bake/scenes/SceneCompiler.h"

namespace Bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::optional<std::string> FindTemplate(const std::string& name) {
    static const std::map<std::string, std::string> templates{
        {"props/lamp", R"(
            name: Lamp
            position: [1, 2, 3]
            components: {Light: {reach: 6, color: "FF9A48"}, Hum: }
            children: [{name: Post, children: [{name: Bulb, tag: Glass}]}])"},
        {"props/stone", "scale: 2"},
        {"engine", "{model: small, children: [{name: Body/Head, components: {Face: }}]}"},
        {"hen", "children: [{from: egg}]"},
        {"egg", "\nfrom: hen"},
    };
    return templates.contains(name) ? std::optional(templates.at(name)) : std::nullopt;
}

std::optional<std::string> FindModel(const std::string& name) {
    if (name == "torn") return "glTF";
    if (name != "tall") return std::nullopt;
    const std::string document = R"({"scenes": [{"nodes": [0]}], "nodes": [
        {"translation": [0, 1, 0], "children": [1]},
        {"name": "Body", "translation": [2, 0, 3], "children": [2]},
        {"name": "Head", "rotation": [0, -0.70710678, 0, 0.70710678]}]})";
    // These follow the magic word glTF: version 2, a total length left at 0, and the length of the
    // JSON chunk, whose type comes next. The text for torn stops after the magic word.
    const uint32_t header[] = {2, 0, static_cast<uint32_t>(document.size())};
    return "glTF" + std::string(reinterpret_cast<const char*>(header), sizeof header) + "JSON" + document;
}

void ExpectTemplate(const std::string& source, const std::string& expected) {
    EXPECT_EQ(CompileTemplate(source, FindTemplate, FindModel), CompileData(expected));
}

TEST(SceneCompiler, KeepsKeyOrderAndTellsTextFromOtherScalars) {
    // Of the bare words, only true and ~ become values here; no, nan and 1.2.3 stay text. In d its
    // own c comes first and wins over the merged one, and b follows.
    EXPECT_EQ(
        CompileData(
            R"({z: [1, -.5, 1e3, true, no, ~, "12", 'true', nan, 1.2.3], 0.3: &a {b: 1, c: 2}, d: {<<: *a, c: 3}})"),
        R"({"z":[1,-0.5,1000,true,"no",null,"12","true","nan","1.2.3"],"0.3":{"b":1,"c":2},"d":{"c":3,"b":1}})");
}

TEST(SceneCompiler, OverridesMergeIntoTheTemplate) {
    // The reach is replaced while the colour next to it stays. A path such as Post/Bulb changes a
    // child deeper down, and a plain name that the template lacks, Moth, adds a child.
    ExpectTemplate(R"(
        from: props/lamp
        position: [9, 0, 0]
        components: {Light: {reach: 7}, Hum: remove, Light#second: }
        children: [{name: Post/Bulb, active: false}, {name: Post, layer: Props}, {name: Moth}])",
                   R"(
        name: Lamp
        position: [9, 0, 0]
        components: {Light: {reach: 7, color: FF9A48}, Light#second: {}}
        children: [{name: Post, layer: Props, children: [{name: Bulb, active: false, tag: Glass}]}, {name: Moth}])");
}

TEST(SceneCompiler, PlacesATemplateAsOftenAsItIsListed) {
    // Nothing is merged by name within a list. The stone is named after the last part of its
    // template's path, and its single scale is spread over three axes.
    EXPECT_EQ(CompileScene("[{from: props/stone}, {from: props/stone}, {name: A}, {name: A}]", FindTemplate),
              CompileData("{presets: {}, objects: [&s {name: stone, scale: [2, 2, 2]}, *s, {name: A}, {name: A}]}"));
}

TEST(SceneCompiler, ADerivedTemplateCanChangeTheModelUnderItsChildren) {
    // The model small does not exist, so this compiles only if tall replaces it before any model
    // is looked up. Body's x changes sign, 2 to -2, and takes the y of 1 from the unnamed node
    // above it. Head's -90 degrees about y become 90.
    ExpectTemplate("{from: engine, model: tall, components: {ModelRenderer: {tint: red}}}", R"(
        name: engine
        components: {ModelRenderer: {model: tall, tint: red}}
        children:
          - name: Body
            position: [-2, 1, 3]
            children: [{name: Head, rotation: [0, 90, 0], components: {Face: {}}}])");
}

TEST(SceneCompiler, MistakesNameTheirFileAndLine) {
    // A mistake inside a template is reported with the template's file and line, not those of the
    // scene that uses it.
    const std::pair<const char*, const char*> cases[] = {
        {"- name: A\n  postion: [1, 2, 3]", "scene:2: unknown key 'postion'"},
        {"- name: A\n  position: [1, 2]", "scene:2: expected 3 numbers"},
        {"- name: A\n  name: B", "scene:2: 'name' is given twice"},
        {"- name: A\n- from: nothing", "scene:2: there is no template 'nothing'"},
        {"- from: hen", "templates/egg.yaml:2: a template contains itself: hen > egg > hen"},
        {"- from: props/lamp\n  children:\n  - name: Post/Blub", "scene:3: there is no 'Blub'"},
        {"- components:\n    Hum: remove", "scene:2: there is no Hum to remove"},
        {"- components:\n    Hum: 3", "scene:2: expected keys with values"},
        {"- from: engine", "templates/engine.yaml:1: there is no model 'small'"},
        {"- model: torn", "scene:1: the model is damaged"},
        {"- name: A\n- ]", "scene:2: "},
        {"&loop [*loop]", "an anchor contains itself"},
    };
    for (const auto& [source, message] : cases) {
        EXPECT_THAT([&] { CompileScene(source, FindTemplate, FindModel); }, ThrowsMessage<Error>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace Bake
