-- The reference window of bench/window-bench: an empty LOVE 11 game that draws one picture
-- over the whole window and one text each frame.
--   love bench/love PICTURE.png WIDTH HEIGHT SECONDS
-- Prints "frame 2" once its second frame has been presented, and "frames N" when it quits.
-- Frames are paced to 60 a second, as the game paces its own where the display has no vertical
-- sync.
local picture, text, frames, elapsed, seconds

function love.load(args)
  local width, height = tonumber(args[2]), tonumber(args[3])
  seconds = tonumber(args[4])
  love.window.setMode(width, height, {vsync = 0})
  local file = assert(io.open(args[1], "rb"))
  local bytes = file:read("*a")
  file:close()
  local data = love.image.newImageData(love.filesystem.newFileData(bytes, "picture.png"))
  picture = love.graphics.newImage(data)
  text = love.graphics.newText(love.graphics.newFont(height / 30), "Rock Paper Scissors")
  frames, elapsed = 0, 0
end

function love.update(dt)
  elapsed = elapsed + dt
  if elapsed >= seconds then
    print("frames " .. frames)
    io.stdout:flush()
    love.event.quit()
  end
end

function love.draw()
  local w, h = love.graphics.getDimensions()
  love.graphics.draw(picture, 0, 0, 0, w / picture:getWidth(), h / picture:getHeight())
  love.graphics.draw(text, (w - text:getWidth()) / 2, h / 2)
end

-- LOVE 11's own loop, with the mark printed after the present instead of inside the draw, and
-- the 60 Hz beat kept after it.
function love.run()
  love.load(love.arg.parseGameArguments(arg), arg)
  love.timer.step()
  return function()
    local frameStart = love.timer.getTime()
    love.event.pump()
    for name, a, b, c, d, e, f in love.event.poll() do
      if name == "quit" then return a or 0 end
      love.handlers[name](name, a, b, c, d, e, f)
    end
    love.update(love.timer.step())
    if love.graphics.isActive() then
      love.graphics.origin()
      love.graphics.clear(love.graphics.getBackgroundColor())
      love.draw()
      love.graphics.present()
      frames = frames + 1
      if frames == 2 then
        print("frame 2")
        io.stdout:flush()
      end
    end
    local left = 1 / 60 - (love.timer.getTime() - frameStart)
    if left > 0 then love.timer.sleep(left) end
  end
end
