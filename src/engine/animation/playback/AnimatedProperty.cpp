/*
 * Applies the mixed result of an animator's tracks to a transform, or to a described field that
 * either blends or steps. Each frame `Mix` gathers the playing tracks of a layer, `EndLayer` folds
 * them into the result so far, and `Write` sets the target if the result changed and then clears
 * the way for the next frame. The rest value is read just before a property takes over, while the
 * target is still its own.
 */
#include "engine/animation/playback/AnimatedProperty.h"

#include "engine/scene/ObjectPath.h"

namespace {

using Property = AnimationTrack::Property;

/// A part's position, rotation or scale, as a departure from its rest.
class PoseProperty final : public AnimatedProperty {
public:
    PoseProperty(Transform& part, Property property)
        : part(part), property(property), neutral(property == Property::Scale ? 1.0f : 0.0f) {}

    void Mix(const AnimationTrack& track, const ClipMoment& moment, float weight, bool) override {
        // Sampling with the neutral value as rest yields a pure departure: a scale of 1.5 at
        // weight 0.5 adds 0.25 to the layer.
        const Vec3 departure = (Vec3(track.Sample(moment, Vec4(neutral.x))) - neutral) * weight;
        if (track.axis == AnimationTrack::AllAxes) {
            layer += departure;
        } else {
            // Tracks for single axes add up in the same layer, so x and y can be driven
            // separately.
            layer[track.axis] += departure.x;
        }
    }

    void EndLayer() override {
        // Layers multiply for scale and add for the rest: scale layers of 1.25 and 2 give 2.5. A
        // layer without tracks for this part changes nothing.
        mixed = property == Property::Scale ? mixed * (neutral + layer) : mixed + layer;
        layer = {};
    }

    void Write() override {
        // Starting again from neutral means that a frame without any tracks writes the rest pose.
        const Vec3 pose = std::exchange(mixed, neutral);
        if (pose == written || !part) return;
        // A neutral `written` means the part was at rest until now, so its present pose is the one
        // to build on. Reading it later would take in the animation itself.
        if (std::exchange(written, pose) == neutral) ReadRest();
        if (property == Property::Position) part->SetLocalPosition(rest + pose);
        if (property == Property::Rotation) part->SetLocalRotation(restRotation * FromEuler(pose));
        if (property == Property::Scale) part->SetLocalScale(rest * pose);
    }

private:
    void ReadRest() {
        rest = property == Property::Scale ? part->LocalScale() : part->LocalPosition();
        restRotation = part->LocalRotation();
    }

    Ref<Transform> part;
    Property property;
    // Must stay declared before `mixed` and `written`, whose initial values are copied from it.
    Vec3 neutral;
    Vec3 layer;
    Vec3 mixed = neutral;
    Vec3 written = neutral;
    Vec3 rest;
    Quat restRotation;
};

/// A described field of any type, which jumps from key to key.
class SteppedField final : public AnimatedProperty {
public:
    SteppedField(Object& owner, const FieldInfo& field) : owner(owner), field(field) {}

    void Check(const AnimationTrack& track) const override {
        // `Mix` uses the keys without asking again whether there are some, so other curves must be
        // turned away here.
        if (!track.Keyed()) throw DataError("this field can only step, so it needs keys");
        for (const AnimationKey& key : track.Keyed()->keys) field.Type().resolve(key.value, ReadContext::None());
    }

    void Mix(const AnimationTrack& track, const ClipMoment& moment, float, bool isCurrent) override {
        // Weight plays no part, and a state that is fading out has no say. Before its first key a
        // track gives null and leaves the choice of an earlier layer standing; otherwise the later
        // layer wins.
        const Value* value = isCurrent ? track.Keyed()->Step(moment.time) : nullptr;
        if (value) wanted = value;
    }

    void Write() override {
        const Value* value = std::exchange(wanted, nullptr);
        // Compares which key was written, not what it holds, so a field is set once for each key
        // reached.
        if (value == written || !owner) return;
        // Null can only differ from `written` after a key was written, so `rest` has been read by
        // the time it is put back.
        if (!std::exchange(written, value)) rest = field.Get(*owner);
        field.Set(*owner, value ? *value : rest);
    }

private:
    Ref<Object> owner;
    const FieldInfo& field;
    const Value* wanted = nullptr;  ///< A key's value; null for rest.
    const Value* written = nullptr;
    Value rest;
};

/// A described float, vector or colour. Each layer fades in over what those before it gave.
class BlendedField final : public AnimatedProperty {
public:
    BlendedField(Object& owner, const FieldInfo& field) : owner(owner), field(field) {}

    void Check(const AnimationTrack& track) const override {
        if (!track.Keyed()) return;
        for (const AnimationKey& key : track.Keyed()->keys) {
            field.Type().resolve(key.value, ReadContext::None());
            // Sampling between keys reads `numbers` unchecked, so a key without them must not get
            // through.
            if (!key.numbers) key.value.ThrowExpected("numbers, or a colour that begins with #");
        }
    }

    void Mix(const AnimationTrack& track, const ClipMoment& moment, float weight, bool) override {
        if (!owner) return;
        // Read only if the last frame was undriven too, since the first undriven `Write` is what
        // puts the old rest value back.
        if (!isDriven && !wasDriven) ReadRest();
        isDriven = true;
        // `mixed` stays fixed within a layer, so the order of its states does not matter. From 10,
        // samples of 20 and 40 at weights 0.75 and 0.25 add 7.5 and 7.5, giving 25.
        layer += (track.Sample(moment, mixed) - mixed) * weight;
    }

    void EndLayer() override { mixed += std::exchange(layer, {}); }

    void Write() override {
        wasDriven = std::exchange(isDriven, false);
        // The next frame begins from rest again, so layers do not pile up from frame to frame.
        const Vec4 value = std::exchange(mixed, rest.values);
        if (std::exchange(written, value) == value || !owner) return;
        field.Set(*owner, rest.count == 1 ? Value(value.x) : Value(Value::Numbers{value, rest.count}));
    }

private:
    void ReadRest() {
        const Value value = field.Get(*owner);
        rest = value.IsNumber() ? Value::Numbers{Vec4(value.AsFloat()), 1} : value.AsNumbers(2, 4);
        // Setting `written` too means that a track which yields just the rest value causes no
        // write.
        mixed = written = rest.values;
    }

    Ref<Object> owner;
    const FieldInfo& field;
    bool isDriven = false;
    bool wasDriven = false;
    Value::Numbers rest;
    Vec4 layer;
    Vec4 mixed;
    Vec4 written;
};

std::unique_ptr<AnimatedProperty> MakeField(Object& owner, std::string_view name) {
    const FieldInfo& field = TypeInfo::Of(owner).GetField(name);
    if (field.IsReadOnly()) throw DataError("{} cannot be set", name);
    const ValueKind kind = field.Type().kind;
    const bool blends = kind == ValueKind::Float || kind == ValueKind::Vector || kind == ValueKind::Color;
    if (blends) return std::make_unique<BlendedField>(owner, field);
    return std::make_unique<SteppedField>(owner, field);
}

}  // namespace

std::unique_ptr<AnimatedProperty> AnimatedProperty::Make(const AnimationTrack& track, SceneObject& part) {
    if (track.property == Property::Active) return MakeField(part, "active");
    if (track.property != Property::Field) return std::make_unique<PoseProperty>(part.GetTransform(), track.property);
    const Ref<Object> component = ObjectPath::FindPart(part, track.component);
    if (!component) throw DataError("{} has no {}", part.Path(), track.component);
    return MakeField(*component, track.field);
}
