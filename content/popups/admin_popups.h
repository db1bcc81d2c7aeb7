#pragma once

namespace engine {
class Runtime;
}

namespace content {

// Templates under "Popups/": "AdminPopup" (a masked password field with its
// login and video buttons over the admin content - the admin toggle and a
// second login button - and a close button over both; it shrinks in from ten
// times its size) and "RateUsPopup" (five stars, rate and later buttons). Each
// root stretches over the screen's "Popups" container and dims what is
// behind it.
void RegisterAdminPopups(engine::Runtime& runtime);

}  // namespace content
