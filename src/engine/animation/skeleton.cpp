/*
 * Turns a pose, whose bone rotations are relative to their parents, into a placement in the
 * model's space and back again. Place goes down the list once and reads each parent's finished
 * entry, so parents must come before children.
 */
#include "engine/animation/skeleton.h"

namespace dustup {

Skeleton::Placement Skeleton::Place(const Pose& pose) const {
    Placement placement;
    for (size_t i = 0; i < links.size(); ++i) {
        const Link& link = links[i];
        Vec3 joint = link.joint + pose.bones[i].position;
        Quat rotation = pose.bones[i].rotation;
        if (link.parent != kNoParent) {
            const Transform& parent = placement[link.parent];
            // Taking off the parent's resting centre leaves an offset that the parent's rotation
            // can carry along.
            joint = parent.position + parent.rotation * (joint - links[link.parent].center);
            rotation = parent.rotation * rotation;
        }
        placement[i].position = joint + rotation * (link.center - link.joint);
        placement[i].rotation = rotation;
    }
    return placement;
}

Pose Skeleton::PoseOf(const Placement& placement) const {
    Pose pose;
    for (size_t i = 0; i < links.size(); ++i) {
        const Link& link = links[i];
        const Transform& bone = placement[i];
        if (link.parent == kNoParent) {
            // Place solved for the root's position: its turned offset from joint to centre is
            // undone, then the resting joint taken off.
            pose.bones[i].position = bone.position + bone.rotation * (link.joint - link.center) - link.joint;
            pose.bones[i].rotation = bone.rotation;
        } else {
            pose.bones[i].rotation = Inverse(placement[link.parent].rotation) * bone.rotation;
        }
    }
    return pose;
}

}  // namespace dustup
