#pragma once

namespace maze {

void morzant();

}  // namespace maze
