/*
 * Declares the jobs that bake scene and template files to JSON.
 */
#pragma once

namespace Bake {

class Job;

void BakeScene(Job& job);
void BakeTemplate(Job& job);

}  // namespace Bake
