#pragma once
// The manager password is kept only as a salted hash. A stored value that is
// not such a hash is taken as an older plain password until it is saved again.
#include <string>

namespace pos {

std::string hashPassword(const std::string& plain);
bool isPasswordHash(const std::string& stored);
// Whether `typed` is the password `stored` stands for (a hash, or an older
// plain text compared as it is).
bool passwordMatches(const std::string& stored, const std::string& typed);

} // namespace pos
